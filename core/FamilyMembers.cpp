/*
 * Builds the SQL texts for reading and deleting an application's members around one shared
 * condition; callers bind the id as parameter 1.
 */
#include "FamilyMembers.h"

#include "KeyMatch.h"

namespace familymembers {

QString condition()
{
    return keymatch::condition(QStringLiteral("ges_id"));
}

// ges_id leads the order because text and numeric forms of one id can both match.
QString selectStatement()
{
    return QStringLiteral("SELECT prs_id,prs_nr,ges_id,p_name,p_vname,p_geb_datum,p_gebort,p_gebland,p_konfession,"
                          "p_sex,p_zstand,p_vorstrafe,p_name_m,p_vname_m,p_name_v,p_vname_v,p_staat,p_visum,p_pass_id,"
                          "p_einreise,p_einreise_dat,p_verhaeltnis,p_verhaeltnis_anders,p_pass_id_dat, p_email "
                          "FROM a_personen WHERE ")
        + condition() + QLatin1String(" ORDER BY ges_id, prs_nr ");
}

QString deleteStatement()
{
    return QLatin1String("DELETE FROM a_personen WHERE ") + condition();
}

} // namespace familymembers

#pragma once

// The form-printing routine for the family forms: the application row and
// its members, the printer, then the first page with the applicant's
// sections and the first members' blocks, and a continuation page with its
// labels for each further group of members.

#include "FamilyFormLayout.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace printing {

// One member row, column by column, as stored text.
using MemberRow = QHash<QString, QString>;

// The members of the application in the statement's order, at most
// `limit` of them; nothing, after the database error message, when the
// statement fails. Only rows of exactly this application id are taken.
std::optional<QList<MemberRow>> fetchMembersForPrint(const QString &gesId, int limit);

void printFamilyForm(const FamilyFormLayout &layout, const QString &gesId);

} // namespace printing

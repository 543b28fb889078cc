-- The database file "talvo.sqlite" as it is installed with the program.
-- Every value is stored as text except a_ini.num_val; the ids are declared
-- INTEGER so that they order as numbers and a lookup by their decimal text
-- finds them.

CREATE TABLE a_gesuch (
    ges_id INTEGER,
    a_art TEXT,
    a_name TEXT,
    a_vname TEXT,
    a_geb_datum TEXT,
    a_dauer_von TEXT,
    a_dauer_bis TEXT,
    a_bewtyp TEXT,
    a_bew_andere TEXT,
    a_konfession TEXT,
    a_sex TEXT,
    a_zstand TEXT,
    a_vorstrafe TEXT,
    a_zar_zemis TEXT,
    a_adresse TEXT,
    a_plz_ort TEXT,
    a_staat TEXT,
    a_einreise_dat TEXT,
    a_biometrie TEXT,
    a_gebland TEXT,
    a_gebort TEXT,
    a_kkasse TEXT,
    a_name_m TEXT,
    a_vname_m TEXT,
    a_name_v TEXT,
    a_vname_v TEXT,
    a_visum TEXT,
    b_name TEXT,
    b_person TEXT,
    b_adresse TEXT,
    b_plz_ort TEXT,
    b_tel TEXT,
    b_bish_taeatigkeit TEXT,
    b_stellenantritt_b1 TEXT,
    b_taeatigkeit TEXT,
    b_lohn TEXT,
    b_wochen_h TEXT,
    b_dauer_unb TEXT,
    b_lohn_h_mt TEXT,
    b_stelle_j_s TEXT,
    f_auf_adresse1 TEXT,
    f_auf_adresse2 TEXT,
    f_alle_kinder TEXT,
    a_email text,
    b_email text
);

CREATE TABLE a_personen (
    prs_id INTEGER,
    prs_nr INTEGER,
    ges_id INTEGER,
    p_name TEXT,
    p_vname TEXT,
    p_geb_datum TEXT,
    p_gebort TEXT,
    p_gebland TEXT,
    p_konfession TEXT,
    p_sex TEXT,
    p_zstand TEXT,
    p_vorstrafe TEXT,
    p_name_m TEXT,
    p_vname_m TEXT,
    p_name_v TEXT,
    p_vname_v TEXT,
    p_staat TEXT,
    p_visum TEXT,
    p_pass_id TEXT,
    p_einreise TEXT,
    p_einreise_dat TEXT,
    p_verhaeltnis TEXT,
    p_verhaeltnis_anders TEXT,
    p_pass_id_dat TEXT,
    p_email text
);

CREATE TABLE a_betrieb (
    b_nr INTEGER,
    b_name TEXT,
    b_vperson TEXT,
    b_adresse TEXT,
    b_plz_ort TEXT,
    b_tel TEXT,
    b_email text
);

CREATE TABLE a_ini (
    id INTEGER,
    main TEXT,
    sub TEXT,
    num_val INTEGER,
    txt_val_d TEXT,
    txt_val_i TEXT,
    date_val TEXT
);

-- Keys and the lookups of the list window's search.
CREATE UNIQUE INDEX a_gesuch_ges_id ON a_gesuch (ges_id);
CREATE UNIQUE INDEX a_personen_prs_id ON a_personen (prs_id);
CREATE INDEX a_personen_ges_id ON a_personen (ges_id);
CREATE INDEX a_gesuch_a_name ON a_gesuch (a_name COLLATE NOCASE);
CREATE INDEX a_personen_p_name ON a_personen (p_name COLLATE NOCASE);
CREATE UNIQUE INDEX a_ini_id ON a_ini (id);

-- Version row and the two id counters.
INSERT INTO a_ini (id, main, sub, num_val, txt_val_d, txt_val_i, date_val)
    VALUES (1, 'DB', 'Version', 410, '4.1.0', '4.1.0', '');
INSERT INTO a_ini (id, main, sub, num_val, txt_val_d, txt_val_i, date_val)
    VALUES (3, 'ID', 'Gesuch', 0, '', '', '');
INSERT INTO a_ini (id, main, sub, num_val, txt_val_d, txt_val_i, date_val)
    VALUES (4, 'ID', 'Person', 0, '', '', '');

-- The default employer, empty until the user stores one.
INSERT INTO a_betrieb (b_nr, b_name, b_vperson, b_adresse, b_plz_ort, b_tel, b_email)
    VALUES (1, '', '', '', '', '', '');

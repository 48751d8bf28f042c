/*
 * Holds the fixed tables of texts, codes and database table names shared by other code. In many of
 * them the row position is the code itself, so moving or inserting a row changes what existing
 * codes mean; others carry a key letter or number in the row. Entries point to UTF-16 literals
 * that live as long as the program, so nothing has to be released. The function at the end cuts
 * one risk entry into its code and its text.
 */
#include "core/base/costanti.h"

#include <initializer_list>

namespace vorkan::core {

// Each row gives the name, the length in days, the length in months and the months in words. Days
// are nominal: 30 per month below a year and 365 per year from there on, so SEMESTRALE is 180 and
// SESSENNALE 6 * 365 = 2190, without leap days. Rows are not sorted by length: QUADRIMESTRALE (4
// months) follows QUINQUENNALE (60), so a search cannot stop early.
const std::array<TPeriodicita, 18> ElencoPeriodicita = {{
    {u"MENSILE", 30, 1, u"UNO"},
    {u"BIMESTRALE", 60, 2, u"DUE"},
    {u"TRIMESTRALE", 90, 3, u"TRE"},
    {u"SEMESTRALE", 180, 6, u"SEI"},
    {u"ANNUALE", 365, 12, u"DODICI"},
    {u"BIENNALE", 730, 24, u"VENTIQUATTRO"},
    {u"TRIENNALE", 1095, 36, u"TRENTASEI"},
    {u"QUADRIENNALE", 1460, 48, u"QUARANTOTTO"},
    {u"QUINQUENNALE", 1825, 60, u"SESSANTA"},
    {u"QUADRIMESTRALE", 120, 4, u"QUATTRO"},
    {u"PENTAMESTRALE", 150, 5, u"CINQUE"},
    {u"EPTAMESTRALE", 210, 7, u"SETTE"},
    {u"OTTAMESTRALE", 240, 8, u"OTTO"},
    {u"ENNAMESTRALE", 270, 9, u"NOVE"},
    {u"DECAMESTRALE", 300, 10, u"DIECI"},
    {u"UNDECAMESTRALE", 330, 11, u"UNDICI"},
    {u"SESSENNALE", 2190, 72, u"SETTANTADUE"},
    {u"DECENNALE", 3650, 120, u"CENTOVENTI"},
}};

// Some entries are stems covering several endings: "LICENZ" begins both LICENZIATO and LICENZIATA.
// A comparison for equality would miss those words, while a search inside an upper-case text finds
// them.
const std::array<const char16_t *, 6> StatiDipendenteEsclusi = {u"LICENZ", u"SOSPES",  u"PENS",
                                                                u"DECED",  u"DIMESSO", u"CESSATO"};

// The row is the operation code. Rows 1 to 12 run in threes, insertion, update and deletion, for
// company, department, employee and visit: an employee update is 7 + 1 = 8. New operations belong
// at the end, with the array size raised; too many texts for the size do not compile, while too
// few leave null pointers in the last rows.
const std::array<const char16_t *, 29> TipiOperazioneGiornale = {
    u"",
    u"Inserimento Azienda",
    u"Aggiornamento Azienda",
    u"Cancellazione Azienda",
    u"Inserimento Reparto",
    u"Aggiornamento Reparto",
    u"Cancellazione Reparto",
    u"Inserimento Dipendente",
    u"Aggiornamento Dipendente",
    u"Cancellazione Dipendente",
    u"Inserimento Visita",
    u"Aggiornamento Visita",
    u"Cancellazione Visita",
    u"Esportazione Archivio",
    u"Importazione Archivio",
    u"Inserimento Tabella Base",
    u"Aggiornamento Tabella Base",
    u"Cancellazione Tabella Base",
    u"Esportazione Xls Visite",
    u"Importazione Xls Visite",
    u"Backup",
    u"Esportazione aziende da Fisso a Portatile",
    u"Importazione aziende da Portatile a Fisso",
    u"Invio email",
    u"Upload file",
    u"Invio Veltra",
    u"Bonifica dipendenti cartelle",
    u"Accorpamento cartelle dipendente",
    u"Cancellazione cartelle dipendente",
};

const std::array<const char16_t *, 4> TipiOperazioneSlave = {u"", u"I", u"U", u"D"};
const std::array<const char16_t *, 4> EsitiAllineamento = {u"", u"O", u"E", u"W"};

// GetDescrizioneMotivoVisita uses the same numbers 1, 2 and 3 to choose among the three reason
// lists below, so this order and its tests have to change together.
const std::array<const char16_t *, 4> TipiVisita = {u"", u"Preventiva", u"Periodica", u"Straordinaria"};

// GetDescrizioneMotivoVisita names row 1 by number and joins it with a space alone; a row inserted
// before it would take over that exception.
const std::array<const char16_t *, 2> MotiviVisitaPreventiva = {u"", u"in fase preassuntiva"};
// These codes are not interchangeable with those of the extraordinary visits: "fine rapporto di
// lavoro" is 4 here and 3 in the next table. The last row is matched in full by the abbreviation
// in conversioni_visita.cpp, so its wording, final point included, must change in both places.
const std::array<const char16_t *, 10> MotiviVisitaPeriodica = {
    u"",
    u"idoneità alla mansione specifica",
    u"cambio mansione",
    u"su richiesta",
    u"fine rapporto di lavoro",
    u"straordinaria",
    u"controllo cessazione inidoneità",
    u"eventi accidentali",
    u"altri motivi",
    u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg.",
};
// Row 2 is also treated by number: it reads "Straordinaria su richiesta", while row 1 reads
// "Straordinaria per cambio mansione".
const std::array<const char16_t *, 8> MotiviVisitaStraordinaria = {
    u"",
    u"cambio mansione",
    u"su richiesta",
    u"fine rapporto di lavoro",
    u"controllo cessazione inidoneità",
    u"eventi accidentali",
    u"altri motivi",
    u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg.",
};

// "Temporanemente" is the stored wording.
const std::array<const char16_t *, 12> TestiIdoneita = {
    u"",
    u"Idoneo",
    u"Idoneo con Prescrizioni",
    u"Idoneo con Limitazioni",
    u"Non idoneo (Inidoneo Permanentemente)",
    u"Temporanemente non idoneo (Inidoneo Temporaneamente)",
    u"Idoneo con Prescrizioni temporaneamente",
    u"Idoneo con Limitazioni temporaneamente",
    u"Idoneo parzialmente permanentemente",
    u"Idoneo parzialmente temporaneamente",
    u"Idoneo con Prescrizioni e Limitazioni",
    u"Sospensione del giudizio di idoneità",
};

// The second value is the stored code, one less than the row: "Cabina silente" is row 1 with code
// 0. Code 0 is thus a real environment, and a search must compare this value instead of using it
// as an index.
const std::array<TRec_AmbienteAudiometria, 3> AmbientiAudiometria = {{
    {u"", -1},
    {u"Cabina silente", 0},
    {u"Ambiente silenzioso", 1},
}};

// There is no row for "not set": row 0 is already a choice, so an index of 0 reads as "Nessuna
// autenticazione".
const std::array<const char16_t *, 3> TipiAutenticazioneEmail = {u"Nessuna autenticazione", u"Normale",
                                                                 u"Autenticazione SASL"};
const std::array<const char16_t *, 5> VersioniSsl = {u"SSL versione 2", u"SSL versione 2.3", u"SSL versione 3",
                                                     u"TLS versione 1", u"TLS versione 1.2"};

// Key letter and description. The key is not always the initial of the text ("P" is "Esito
// positivo"), and row and key are different things: row 2 has key "V". Moving a row changes its
// number but not its key.
const std::array<TKeyValue, 5> StatiPreventivo = {{
    {u"", u""},
    {u"I", u"Inserito"},
    {u"V", u"Inviato"},
    {u"P", u"Esito positivo"},
    {u"N", u"Esito Negativo"},
}};

const std::array<TKeyValue, 4> TipologieUltimoFile = {{
    {u"", u""},
    {u"A", u"Azienda"},
    {u"D", u"Dipendente"},
    {u"V", u"Visita"},
}};

const std::array<const char16_t *, 2> GruppiOrdineStampa = {u"Azienda", u"Visita Medica"};

// This list and the three after it form a chain: the last table of one is the first of the next
// (REPARTI, DIPENDENTI, VISITE). Code that walks two neighbouring lists meets the shared table
// twice.
const std::array<const char16_t *, 2> TabelleStabilimento = {u"AZ_STABILIMENTI", u"REPARTI"};
const std::array<const char16_t *, 6> TabelleReparto = {u"REPARTI",     u"REP_MANSIONI", u"REP_MAN_PRG_SRV_SAN",
                                                        u"REP_MAN_RIS", u"REP_MAN_VAC",  u"DIPENDENTI"};
const std::array<const char16_t *, 6> TabelleDipendente = {u"DIPENDENTI",  u"DIP_PRG_SRV_SAN", u"DIP_RIS",
                                                           u"DIP_STORICO", u"DIP_VAC",         u"VISITE"};
// VISITE comes first, then the VIS_ tables in alphabetical order. The names are plain text, so a
// misspelt one still compiles.
const std::array<const char16_t *, 33> TabelleVisita = {
    u"VISITE",          u"VIS_ACC_INT",        u"VIS_ALLERGIE",    u"VIS_ANAM_FAM",   u"VIS_ANAM_PAT",
    u"VIS_ANAM_PER",    u"VIS_ART_SUP",        u"VIS_AUDIO",       u"VIS_AUDIT",      u"VIS_CANCEROGENI",
    u"VIS_DIS_NAS",     u"VIS_ESITI_A3B",      u"VIS_INFORTUNI",   u"VIS_INVALIDITA", u"VIS_LAV_PREC",
    u"VIS_MAL_PRO",     u"VIS_NORMOPATOLOGIE", u"VIS_PRG_SRV_SAN", u"VIS_PROTEZIONI", u"VIS_QUE_AGE",
    u"VIS_QUE_MUS_SCH", u"VIS_QUE_NOT",        u"VIS_QUE_VDT",     u"VIS_RACHIDE",    u"VIS_RISCHI",
    u"VIS_SOST_STUP",   u"VIS_SPIRO",          u"VIS_TEST_DROGHE", u"VIS_TITMUS",     u"VIS_VACCINAZIONI",
    u"VIS_VEST",        u"VIS_VISIOTEST",      u"VIS_VM_DROGHE",
};

const std::array<const char16_t *, 11> TipiScadenza = {
    u"",
    u"Visite",
    u"Sopralluoghi",
    u"Vaccinazioni",
    u"Corsi primo soccorso",
    u"Dip. con sospensione del giudizio di idoneità",
    u"Formazione RSL",
    u"Pagamenti fatture",
    u"Dip. con dispositivi elettrici attivi",
    u"Servizi",
    u"Controllo - Attività su Scadenze Visite",
};

// Unlike TipiScadenza, this table has a full entry in row 0, "Risultati delle Visite effettuate",
// and ends at 12. An index shifted by one would show a neighbouring title without any error.
const std::array<const char16_t *, 13> TipiStatistica = {
    u"Risultati delle Visite effettuate",
    u"Visite effettuate per Tipologia",
    u"Visite effettuate Annualmente",
    u"Invalidi",
    u"Mansioni",
    u"Normopatologie",
    u"Idoneità in Visite Mediche",
    u"Infortuni",
    u"Vaccinazioni",
    u"Idoneità dipendenti",
    u"Visite effettuate nel mese dell'anno",
    u"Visite mansioni",
    u"Visite per dottore",
};

// Number and row are equal from 0 to 26, so indexing and searching agree as long as that holds.
// Bracketed marks such as "[*ALL. 3B 2012*]" are part of the text and appear wherever it is shown
// whole. Some subjects stand in two forms: 4 joins the carcinogens and mutagens that 23 and 24
// keep apart, and 14 and 15 are one entry in 26.
const std::array<TRecRischiAll3B2009, 27> RischiAllegato3B = {{
    {0, u""},
    {1, u"MOVIMENTAZIONE MANUALE DEI CARICHI"},
    {2, u"SOVRACCARICO BIOMECCANICO ARTI SUPERIORI"},
    {3, u"AGENTI CHIMICI"},
    {4, u"[*ALL. 3B 2012*] AGENTI CANCEROGENI E MUTAGENI"},
    {5, u"AGENTI BIOLOGICI"},
    {6, u"VIDEOTERMINALI (VDT)"},
    {7, u"VIBRAZIONI CORPO INTERO"},
    {8, u"VIBRAZIONI MANO BRACCIO"},
    {9, u"RUMORE"},
    {10, u"CAMPI ELETTROMAGNETICI"},
    {11, u"RADIAZIONI OTTICHE ARTIFICIALI"},
    {12, u"[*ALL. 3B 2009*] RADIAZIONI IONIZZANTI"},
    {13, u"MICROCLIMA SEVERO"},
    {14, u"[*ALL. 3B 2012*] INFRASUONI"},
    {15, u"[*ALL. 3B 2012*] ULTRASUONI"},
    {16, u"ATMOSFERE IPERBARICHE"},
    {17, u"STRESS LAVORO-CORRELATO"},
    {18, u"LAVORO NOTTURNO"},
    {19, u"AMIANTO"},
    {20, u"RADIAZIONI ULTRAVIOLETTE NATURALI"},
    {21, u"[*ALL. 3B 2012*] SILICE LIBERA CRISTALLINA"},
    {22, u"RISCHI POSTURALI"},
    {23, u"AGENTI CANCEROGENI"},
    {24, u"AGENTI MUTAGENI"},
    {25, u"SILICE"},
    {26, u"INFRASUONI / ULTRASUONI"},
}};

// Row 47 keeps its tab; rows 49, 81 and 86 their typographic apostrophe.
const std::array<TRecRischiRsm89_99, 87> RischiRsm = {{
    {0, u""},
    {1, u"01.01 - Piombo leghe e composti organici"},
    {2, u"01.02 - Composti organici del piombo"},
    {3, u"02.01 - Mercurio, amalgame e composti inorganici"},
    {4, u"02.02 - Composti organici del mercurio"},
    {5, u"03.01 - Fosforo e composti inorganici"},
    {6, u"03.02 - Composti organici del fosforo"},
    {7, u"04.01 - Arsenico, leghe e composti inorganici"},
    {8, u"04.02 - Composti organici dell'arsenico"},
    {9, u"05.01 - Cromo, leghe e composti del cromo trivalente"},
    {10, u"05.02 - Cromo esavalente"},
    {11, u"06.00 - Berilio, leghe e composti"},
    {12, u"07.00 - Cadmio, leghe e composti"},
    {13, u"08.00 - Vanadio, leghe e composti"},
    {14, u"09.01 - Nichel, leghe e composti inorganici"},
    {15, u"09.02 - Nichel tetra carbonile"},
    {16, u"10.00 - Manganese, leghe e composti"},
    {17, u"11.00 - Fluoro e composti inorganici"},
    {18, u"12.00 - Cloro e composti inorganici"},
    {19, u"13.00 - Bromo e composti inorganici"},
    {20, u"14.00 - Iodio e composti inorganici"},
    {21, u"15.01 - Acido nitrico"},
    {22, u"15.02 - Ossido d'azoto"},
    {23, u"16.00 - Ammoniaca"},
    {24, u"17.01 - Anidride Solforosa e acido solforico"},
    {25, u"17.02 - Idrogeno solforato"},
    {26, u"18.00 - Tallio, leghe e composti"},
    {27, u"19.00 - Antimonio, leghe e composti"},
    {28, u"20.00 - Osmio, leghe e composti"},
    {29, u"21.00 - Selenio, leghe e composti"},
    {30, u"22.00 - Rame, leghe e composti"},
    {31, u"23.00 - Stagno, leghe e composti"},
    {32, u"24.00 - Zinco, leghe e composti"},
    {33, u"25.00 - Acido carbammico e tiocarbammico, dei carbammati e tiocarbammati."},
    {34, u"26.00 - Solfuri di bario, calcio, sodio"},
    {35, u"27.00 - Ozono"},
    {36, u"28.00 - Ozonuri e perossidi"},
    {37, u"29.00 - Acido cianidrico, cianuri e composti del cianogeno"},
    {38, u"30.00 - Acido isocianico ed isocianati"},
    {39, u"31.00 - Alcoli e derivati"},
    {40, u"32.00 - Glicoli e derivati"},
    {41, u"33.00 - Ossido di carbonio"},
    {42, u"34.00 - Cloruro di carbonile"},
    {43, u"35.00 - Solfuro di carbonio"},
    {44, u"36.00 - Idrocarburi alifatici saturi"},
    {45, u"37.00 - Idrocarburi alifatici non saturi"},
    {46, u"38.00 - Idrocarburi aliciclici"},
    {47, u"39.00 - \tIdrocarburi"},
    {48, u"40.00 - Nitroderivati degli idrocarburi alifatici"},
    {49, u"41.00 - Degli Esteri dell\u2019Acido nitrico"},
    {50, u"42.00 - Chinoni e derivati"},
    {51, u"43.00 - Fenoli, tiofenoli, naftoli e loro omologhi"},
    {52,
     u"44.00 - Amine aromatiche primarie, secondarie, terziarie ed eterocicliche e loro derivati alogenati, "
     u"fenolici, nitrosi, nitrati e solfonati"},
    {53,
     u"45.00 - Amine aromatiche primarie, secondarie, terziarie ed terocicliche e loro derivati fenolici, "
     u"nitrosi, nitrati e solfonati."},
    {54, u"46.00 - Idrazine aromatiche e loro derivati alogenati, fenolici, nitrosi, nitrati e solfonati"},
    {55, u"47.00 - Derivati alogenati, nitrici, solfonici degli idrocarburi aromatici mononucleari e polinucleari"},
    {56, u"48.00 - Derivati alogenati, nitrici, solfonici dei fenoli, tiofenoli, naftoli e loro omologhi"},
    {57, u"49.00 - Cloruro di vinile"},
    {58, u"50.00 - Derivati alogenati degli idrocarburi alifatici saturi e non saturi, ciclici e non ciclici"},
    {59, u"51.00 - Chetoni e derivati alogenati"},
    {60, u"52.01 - Eteri ed epossidi e loro derivati alogenati"},
    {61, u"52.02 - Esteri organici e derivati"},
    {62, u"53.00 - Aldeidi e loro derivati"},
    {63, u"54.00 - Acidi organici, tioacidi ed anidridi e loro derivati"},
    {64, u"55.00 - Agenti asmogeni indicati specificatamente"},
    {65, u"56.00 - Inalazione di miceti e altre sostanze vegetali o animali o chimiche, indicate specificatamente"},
    {66, u"57.00 - Sostanze cutilesive, indicate specificatamente"},
    {67, u"58.00 - Inalazione di polveri di silicati (naturali e artificiali)"},
    {68, u"59.00 - Inalazione di polveri di silice (silicosi)"},
    {69, u"60.00 - Inalazione di polveri di calcaree e dolomie (pneumoconiosi)"},
    {70, u"61.00 - Inalazione di polveri e fumi di alluminio ed ossidi di alluminio"},
    {71, u"62.00 - Inalazione di polveri di metalli duri e carburi metallici sinterizzati"},
    {72, u"63.00 - Inalazione di ossidi di ferro"},
    {73, u"64.00 - Inalazione di fibre tessili vegetali ed animali"},
    {74,
     u"65.00 - Inalazione di polveri e/o irritanti, indicate specificatamente (scavo marino nel sottosuolo, "
     u"soda caustica, potassa caustica, calce viva, cemento sfuso, fusione vetro)"},
    {75, u"66.00 - Rumore"},
    {76, u"67.00 - Laser e onde elettromagnetiche"},
    {77, u"68.00 - Scuotimenti e vibrazioni meccaniche"},
    {78, u"69.00 - Camere iperbariche"},
    {79, u"70.00 - Amianto, esposizione e polvere di asbesto."},
    {80, u"71.00 - Polvere di legno e cuoio"},
    {81, u"72.00 - Attività lavorative che comportano l\u2019utilizzo di attrezzature munite di videoterminale"},
    {82, u"73.00 - Attività che comportano movimentazione manuale di carichi"},
    {83, u"74.00 - Attività che comportano movimenti ripetitivi degli arti superiori"},
    {84,
     u"75.00 - Attività nelle quali i lavoratori sono o possono essere esposti ad agenti cancerogeni non "
     u"compresi in altre voci"},
    {85, u"76.00 - Attività lavorative nelle quali vi è il rischio di esposizioni ad agenti biologici"},
    {86, u"77.00 - Attività che comportano l\u2019esposizione a Radiazioni Ionizzanti"},
}};

// The number at the start of the file name is the row plus one: row 3 goes with "04 - esame in
// regime di service.doc". Inserting a row in the middle breaks that match for the rows after it.
const std::array<TTipoDocMorvella, 7> DocumentiRichiestaEsami = {{
    {u"Profilo esame base 1 + Alcol + Droghe", u"01 - profilo esame base 1 con alcol e tox.doc", true},
    {u"Profilo esame base 1 + Alcol", u"02 - profilo esame base 1 con alcol.doc", true},
    {u"Profilo esame base 1", u"03 - profilo esame base 1.doc", true},
    {u"Esame in regime di service", u"04 - esame in regime di service.doc", false},
    {u"Ricerca anticorpi Covid", u"05 - ricerca anticorpi covid.doc", true},
    {u"Profilo esame base 2", u"06 - profilo esame base 2.doc", true},
    {u"Esami extra richiesti", u"07 - esami extra richiesti.doc", false},
}};

namespace {
// Packs category numbers into one 32-bit mask, bit n for category n: {6, 13} gives 64 + 8192 =
// 8256. Numbers must lie between 0 and 31, as a shift beyond the width is undefined. Repeating a
// number changes nothing, because the bits are joined with OR.
constexpr quint32 categorie(std::initializer_list<int> numeri)
{
    quint32 m = 0;
    // The 1 is made unsigned before the shift, so category 31 does not run into the sign bit of an
    // int.
    for (int n : numeri)
        m |= quint32(1) << n;
    return m;
}
} // namespace

// A report file does not identify a row: "certificato idoneita.fr3" serves row 1 for category 6
// and row 3, "MULTIPLA", for category 1. Apart from the two MULTIPLA rows, every print from row 1
// on includes category 6, many with a second one: "Spirometria" has 6 and 8, a mask of 64 + 256 =
// 320.
const std::array<TRec_DocumentoVeloce, 25> StampeVeloci = {{
    {u"", u"", u"", 0, 0},
    {u"Certificato di idoneità", u"", u"certificato idoneita.fr3", categorie({6}), 1},
    {u"Cartella sanitaria", u"", u"cartella sanitaria.fr3", categorie({6}), 1},
    {u"Certificato di idoneità MULTIPLA", u"", u"certificato idoneita.fr3", categorie({1}), 1},
    {u"Cartella sanitaria MULTIPLA", u"", u"cartella sanitaria.fr3", categorie({1}), 1},
    {u"Audit C", u"", u"audit c.fr3", categorie({6, 13}), 1},
    {u"Informativa privacy GDPR 2016/679", u"", u"informativa GDPR 2016 679 per dipendenti.fr3", categorie({4, 6}), 1},
    {u"Informativa firma elettronica avanzata", u"", u"informativa firma elettronica avanzata.fr3", categorie({4, 6}),
     1},
    {u"Verbale prelievo consenso liquidi biologici", u"", u"verbale prelievo consenso informato.fr3",
     categorie({6, 10}), 1},
    {u"Test droghe primo livello", u"", u"test droghe primo livello.fr3", categorie({6, 10}), 1},
    {u"Questionario CECA", u"", u"questionario ceca.fr3", categorie({6, 27}), 1},
    {u"Questionario Disturbi Nasali", u"", u"questionario disturbi nasali.fr3", categorie({6, 15}), 1},
    {u"Questionario Lavoro Notturno", u"", u"questionario lavoro notturno.fr3", categorie({6, 22}), 1},
    {u"Questionario App. Muscolo Scheletrico", u"", u"questionario apparato muscolo scheletrico.fr3",
     categorie({6, 23}), 1},
    {u"Questionario Vdt e valutazione ergoftalmologica", u"", u"questionario vdt valutazione ergoftalmologica.fr3",
     categorie({6, 17}), 1},
    {u"Questionario Vdt", u"", u"questionario vdt.fr3", categorie({6, 17}), 1},
    {u"Visiotest", u"", u"visiotest.fr3", categorie({6, 16}), 1},
    {u"Rachide", u"", u"rachide.fr3", categorie({6, 18}), 1},
    {u"Spirometria", u"", u"spirometria.fr3", categorie({6, 8}), 1},
    {u"Audiometria e scheda audiologica", u"", u"audiometria e scheda audiologica.fr3", categorie({6, 7}), 1},
    {u"Audiometria", u"", u"audiometria.fr3", categorie({6, 7}), 1},
    {u"Vestibolare", u"", u"vestibolare.fr3", categorie({6, 21}), 1},
    {u"Certificato di idoneità 2", u"", u"certificato idoneita 2.fr3", categorie({6}), 1},
    {u"Cartella sanitaria 2", u"", u"cartella sanitaria 2.fr3", categorie({6}), 1},
    {u"Cartella sanitaria 3", u"", u"cartella sanitaria 3.fr3", categorie({6}), 1},
}};

// The row is the table type. Names have at most 20 characters and several are cut there, such as
// "STRUTTURA SCHELETRIC"; accents are written as an apostrophe ("CAFFE'") or dropped ("UNITA
// MISURA TEMPO"). Completing or correcting a name would stop it from matching data that holds the
// present form. Rows 71 to 79 leave the roughly alphabetical order of the earlier ones, and adding
// at the end keeps the existing numbers.
const std::array<const char16_t *, 80> NomiTipiTabella = {
    u"",
    u"ABORTO",
    u"ALLERGIE",
    u"ALVO",
    u"ANAMNESI FAMILIARE",
    u"ANAMNESI INTERCOR",
    u"ANAMNESI PATOLOGICA",
    u"ATTIVITA' FISICA",
    u"AUDIOMETRIA RISULTAT",
    u"AUTONOMIA",
    u"BEVITORE",
    u"CAFFE'",
    u"CATEGORIA",
    u"CLASSIF. MERLUZZI",
    u"COMPARTO",
    u"CONCLUSIONI VISIO",
    u"GIUDIZI RACHIDE1",
    u"GIUDIZI RACHIDE2",
    u"CONCLUSIONI ARTI SUP",
    u"CONDIZIONI GENERALI",
    u"CONTRACCETTIVI",
    u"DETT TIPO DI LAVORO",
    u"DIGESTIONE",
    u"DIURESI",
    u"ESAMI",
    u"ESIT INCARICO",
    u"FARMACI",
    u"FUMATORE",
    u"GRAVIDANZE",
    u"GRUPPO SANGUIGNO",
    u"IDONEITA' DIPENDENTE",
    u"LAVORO",
    u"MANGIATORE",
    u"MANSIONI",
    u"MENARCA",
    u"MENOPAUSA",
    u"MESTRUAZIONI",
    u"MEZZI PROTEZIONE",
    u"MEZZI TRASM IDONEITA",
    u"NOTE IDONEITA'",
    u"PARTO",
    u"PATOLOGIE ATTUALI",
    u"RAZZA",
    u"RH",
    u"RISCHI",
    u"RISCHI DIPENDENTE",
    u"RISULTATI",
    u"SCADENZE",
    u"SELEZIONE SCADENZE",
    u"SERVIZIO AZIENDA",
    u"SERVIZIO MILITARE",
    u"SESSO",
    u"SETTORI APPARTENENZA",
    u"SONNO",
    u"SPIROMETRIA",
    u"SPIROMETRIA RISULTAT",
    u"STATO CIVILE",
    u"STATO DEL DIPENDENTE",
    u"STRUTTURA SCHELETRIC",
    u"STUPEFACENTI",
    u"SVILUPPO PSICOFISICO",
    u"TIPI DI CAMPO",
    u"TIPO DI LAVORO",
    u"TIPO DOCUMENTI",
    u"TIPO INCARICO",
    u"ULTERIORI MOT VISMED",
    u"UNITA MISURA RISCHI",
    u"UNITA MISURA TEMPO",
    u"USO FARMACI",
    u"VACCINAZIONI",
    u"VALUTAZIONI CONCLUSI",
    u"DIAGNOSI AUDIOMETRIA",
    u"MEDICO CURANTE",
    u"NOTE OPERATIVE",
    u"NOTE QUES DIS NASALI",
    u"VALORI RISCHI",
    u"DIAGNOSI PRINCIPALI",
    u"MANSIONE DROGHE",
    u"ESAMI INTEGRATIVI",
    u"ESAMI URINE / SANGUE",
};

// Returns the part of a RischiRsm entry chosen by the flags, tested in the order whole, code,
// text; the first one set wins, and with none the result is empty. For class 75, "66.00 - Rumore",
// they give the entry itself, "66.00" or "Rumore".
QString GetRiferimentoRischioDR(int classe, bool parteCodice, bool parteTesto, bool tutto)
{
    // Accepted classes run from 1 to 86; the lower test also keeps negative values out of the
    // size_t index below.
    if (classe < 1 || classe >= int(RischiRsm.size()))
        return {};
    // Read by position, without looking at the number inside the row, so the two have to stay
    // equal.
    const QString voce = QString::fromUtf16(RischiRsm[size_t(classe)].Testo);
    // Takes the first separator, so later hyphens in the text do no harm. Each entry from row 1 on
    // has one; without it the result would be -1, left would return the whole entry and mid would
    // drop its first two characters.
    const qsizetype trattino = voce.indexOf(u" - "_qs);
    if (tutto)
        return voce;
    if (parteCodice)
        return voce.left(trattino);
    // 3 is the length of " - ": in "66.00 - Rumore" the separator is at 5 and the text starts at
    // 8. For row 47 the result begins with its tab.
    if (parteTesto)
        return voce.mid(trattino + 3);
    return {};
}

} // namespace vorkan::core

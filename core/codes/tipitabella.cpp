/*
 * Tells which rows of the database still use a code of a code table, and which columns a merge of
 * two codes has to rewrite. Constant tables list the referring columns for each kind. The check
 * picks the entries of a kind, builds one statement for each according to its mode, runs it and
 * turns each row found into a line for the user; any line, even one about a failed query, stands
 * against deletion. A coarser search over many codes at once sorts out those that need the full
 * check. At the end come the values that a periodicity or a risk record derives from built-in
 * tables.
 */
#include "core/codes/tipitabella.h"

#include "core/base/costanti.h"
#include "core/base/lettere.h"
#include "core/filters/termini.h"

#include <algorithm>
#include <span>

namespace vorkan::core {

namespace {

// How a referring column is searched and what line a row gives.
enum class Modo {
    Visita,            // a visit sub-record: company - employee
    ColonnaVisita,     // a column of VISITE: company - employee
    StoricoAzienda,    // DIP_STORICO with its own company: company - employee
    StoricoDipendente, // DIP_STORICO with the employee's company: company - employee
    Dipendente,        // a column of DIPENDENTI: company - employee
    SoloDipendente,    // a column of DIPENDENTI: employee
    Azienda,           // a column of AZIENDE: company
    ServizioAzienda,   // AZ_SERVIZI: company
    RepartoMansione,   // REP_MANSIONI: fixed text with company and department
    Impostazione,      // a set-up table: a fixed line per row
    MansioneProtocollo // the job roles whose protocol uses the code
};

// One place where a code may be used. condizioneCodice puts the table name before the column, so
// for modes whose FROM clause is written out in istruzione this name must be the table used there.
// The name also appears in the message when the query fails.
struct Controllo {
    Modo modo;
    const char16_t *tabella;
    const char16_t *colonna;
    const char16_t *altraColonna = nullptr; // matched as well (OR)
    // To be set for each Impostazione entry, as those statements yield no name to show; the other
    // modes ignore it.
    const char16_t *riga = nullptr;         // the fixed line of Impostazione
};

// The span only points at one of the arrays below and owns nothing. That holds because they are
// constants that live as long as the program.
struct ControlliTipo {
    TipoTabella tipo;
    std::span<const Controllo> controlli;
};

constexpr auto kAnamnesi = u"VIS_ANAM_PER";

// Fills the first three fields and leaves the other two at their null defaults, so it suits only
// checks of a single column without a fixed line.
#define VISITA(tabella, colonna)                                                                                       \
    {                                                                                                                  \
        Modo::Visita, tabella, colonna                                                                                 \
    }
#define ANAMNESI(colonna)                                                                                              \
    {                                                                                                                  \
        Modo::Visita, kAnamnesi, colonna                                                                               \
    }

// Written out because the macro takes one column. Both columns in one entry give one line for a
// row that holds the code in both; two entries would give that line twice.
constexpr Controllo kAborti[] = {{Modo::Visita, kAnamnesi, u"ABORT_S", u"ABORT_V"}};
constexpr Controllo kAllergia[] = {VISITA(u"VIS_ALLERGIE", u"COD_ALL")};
constexpr Controllo kAlvoRegolare[] = {ANAMNESI(u"ALV_REG")};
constexpr Controllo kAttivitaFisica[] = {ANAMNESI(u"ATT_FIS")};
constexpr Controllo kAutonomia[] = {VISITA(u"VIS_INVALIDITA", u"AUTONOMIA")};
constexpr Controllo kBevitore[] = {ANAMNESI(u"BEVIT")};
constexpr Controllo kCaffe[] = {ANAMNESI(u"CAFFE")};
constexpr Controllo kCondizioniGenerali[] = {ANAMNESI(u"CON_GEN")};
constexpr Controllo kUsoContraccettivi[] = {ANAMNESI(u"CONTR")};
constexpr Controllo kDettaglioTipoLavoro[] = {{Modo::StoricoAzienda, u"DIP_STORICO", u"DET_TIP_LAV"}};
constexpr Controllo kDigestione[] = {ANAMNESI(u"DIGEST")};
constexpr Controllo kDiuresi[] = {ANAMNESI(u"DIU_REG")};
// The three searches are independent and their lines are not compared, so a visit that uses the
// exam in its own column and in a sub-record is listed once for each.
constexpr Controllo kEsame[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_ESA"},
                                VISITA(u"VIS_PRG_SRV_SAN", u"COD_ESA"),
                                {Modo::MansioneProtocollo, u"MANSIONI_ESAMI_SCADENZE", u"COD_ESA"}};
constexpr Controllo kFumatore[] = {ANAMNESI(u"FUMAT")};
constexpr Controllo kGravidanza[] = {ANAMNESI(u"GRAVI")};
constexpr Controllo kGruppoSanguigno[] = {ANAMNESI(u"GRUPPO")};
constexpr Controllo kIdoneita[] = {{Modo::ColonnaVisita, u"VISITE", u"IDONEIT"}};
constexpr Controllo kLavoroMinorile[] = {{Modo::Azienda, u"AZIENDE", u"LAV_MIN"}};
constexpr Controllo kMangiatore[] = {ANAMNESI(u"FOR_MAN")};
// The order here is the order of the lines shown. COD_MAN and the pair COD_MA1, COD_MA2 are
// separate entries, so a visit with role 5 in both COD_MAN and COD_MA1 gives its company and
// employee line twice, while one with 5 in COD_MA1 and COD_MA2 gives it once for the pair.
constexpr Controllo kMansione[] = {
    {Modo::ColonnaVisita, u"VISITE", u"COD_MAN"},
    VISITA(u"VIS_LAV_PREC", u"COD_MAN"),
    {Modo::ColonnaVisita, u"VISITE", u"COD_MA1", u"COD_MA2"},
    {Modo::StoricoAzienda, u"DIP_STORICO", u"MANSION"},
    {Modo::StoricoAzienda, u"DIP_STORICO", u"MANSION1", u"MANSION2"},
    {Modo::RepartoMansione, u"REP_MANSIONI", u"COD_MAN"},
    {Modo::Impostazione, u"MANSIONI_ESAMI_SCADENZE", u"COD_MAN", nullptr,
     u"Referenziato in Mansioni -> Esami / Scadenze"},
    {Modo::Impostazione, u"MANSIONI_RISCHI", u"COD_MAN", nullptr, u"Referenziato in Mansioni -> Rischi"},
    {Modo::Impostazione, u"MANSIONI_VACCINAZIONI", u"COD_MAN", nullptr, u"Referenziato in Mansioni -> Vaccinazioni"},
};
constexpr Controllo kMenarca[] = {ANAMNESI(u"MENAR")};
constexpr Controllo kMenopausa[] = {ANAMNESI(u"MENOP")};
constexpr Controllo kMestruazioni[] = {ANAMNESI(u"MESTR")};
constexpr Controllo kMezzoProtezione[] = {VISITA(u"VIS_PROTEZIONI", u"COD_PRO")};
constexpr Controllo kParto[] = {ANAMNESI(u"PARTO")};
constexpr Controllo kRazza[] = {{Modo::Dipendente, u"DIPENDENTI", u"RAZZA"}};
constexpr Controllo kRH[] = {ANAMNESI(u"RH")};
constexpr Controllo kRischioDipendente[] = {
    VISITA(u"VIS_RISCHI", u"COD_RIS"),
    {Modo::Impostazione, u"MANSIONI_RISCHI", u"COD_RIS", nullptr, u"Referenziato in Mansioni -> Rischi"},
};
constexpr Controllo kRisultati[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_RIS"}};
constexpr Controllo kScadenza[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_SCA"},
                                   VISITA(u"VIS_PRG_SRV_SAN", u"COD_SCA"),
                                   {Modo::MansioneProtocollo, u"MANSIONI_ESAMI_SCADENZE", u"COD_SCA"}};
constexpr Controllo kServizioAzienda[] = {{Modo::ServizioAzienda, u"AZ_SERVIZI", u"COD_SER"}};
constexpr Controllo kServizioMilitare[] = {{Modo::SoloDipendente, u"DIPENDENTI", u"SER_MIL"}};
constexpr Controllo kSesso[] = {{Modo::SoloDipendente, u"DIPENDENTI", u"SESSO"}};
constexpr Controllo kSonno[] = {ANAMNESI(u"SONNO")};
// The same codes sit under two column names: ESITO in the sub-record and COD_ESI in the visit.
constexpr Controllo kSpirometria[] = {VISITA(u"VIS_SPIRO", u"ESITO"), {Modo::ColonnaVisita, u"VISITE", u"COD_ESI"}};
constexpr Controllo kStatoCivile[] = {{Modo::StoricoDipendente, u"DIP_STORICO", u"STA_CIV"}};
constexpr Controllo kStatoDipendente[] = {{Modo::Dipendente, u"DIPENDENTI", u"STATO"}};
constexpr Controllo kStrutturaScheletrica[] = {ANAMNESI(u"STR_SCH")};
constexpr Controllo kStupefacente[] = {VISITA(u"VIS_SOST_STUP", u"COD_SOS")};
constexpr Controllo kSviluppoPsicofisico[] = {ANAMNESI(u"SVI_PSI")};
constexpr Controllo kTipoLavoro[] = {{Modo::StoricoAzienda, u"DIP_STORICO", u"TIP_LAV"}};
constexpr Controllo kTipoDocumento[] = {{Modo::StoricoDipendente, u"DIP_STORICO", u"TIP_DOC"}};
constexpr Controllo kUnitaMisuraRischi[] = {VISITA(u"VIS_RISCHI", u"UMI_RIS")};
constexpr Controllo kUnitaMisuraTempo[] = {VISITA(u"VIS_RISCHI", u"UNI_TEM")};
constexpr Controllo kUsoFarmaci[] = {ANAMNESI(u"USO_FAR")};
constexpr Controllo kVaccinazione[] = {
    VISITA(u"VIS_VACCINAZIONI", u"COD_VAC"),
    {Modo::Impostazione, u"VAC_SCADENZE", u"COD_VAC", nullptr,
     u"Vaccinazione referenziata in VACCINAZIONI -> SCADENZE"},
};
constexpr Controllo kMansioneDroghe[] = {VISITA(u"VIS_TEST_DROGHE", u"MAN_DRO")};

#undef VISITA
#undef ANAMNESI

// Links a kind to its checks. An array above has no effect until it has a row here: a kind without
// one counts as having no check, and ControllaRiferimentiTipo then answers true. The search stops
// at the first row of a kind, so further columns belong in that kind's array and not in a second
// row.
constexpr ControlliTipo kControlli[] = {
    {TipoTabella::Aborti, kAborti},
    {TipoTabella::Allergia, kAllergia},
    {TipoTabella::AlvoRegolare, kAlvoRegolare},
    {TipoTabella::AttivitaFisica, kAttivitaFisica},
    {TipoTabella::Autonomia, kAutonomia},
    {TipoTabella::Bevitore, kBevitore},
    {TipoTabella::Caffe, kCaffe},
    {TipoTabella::CondizioniGenerali, kCondizioniGenerali},
    {TipoTabella::UsoContraccettivi, kUsoContraccettivi},
    {TipoTabella::DettaglioTipoLavoro, kDettaglioTipoLavoro},
    {TipoTabella::Digestione, kDigestione},
    {TipoTabella::Diuresi, kDiuresi},
    {TipoTabella::Esame, kEsame},
    {TipoTabella::Fumatore, kFumatore},
    {TipoTabella::Gravidanza, kGravidanza},
    {TipoTabella::GruppoSanguigno, kGruppoSanguigno},
    {TipoTabella::Idoneita, kIdoneita},
    {TipoTabella::LavoroMinorile, kLavoroMinorile},
    {TipoTabella::Mangiatore, kMangiatore},
    {TipoTabella::Mansione, kMansione},
    {TipoTabella::Menarca, kMenarca},
    {TipoTabella::Menopausa, kMenopausa},
    {TipoTabella::Mestruazioni, kMestruazioni},
    {TipoTabella::MezzoProtezione, kMezzoProtezione},
    {TipoTabella::Parto, kParto},
    {TipoTabella::Razza, kRazza},
    {TipoTabella::RH, kRH},
    {TipoTabella::RischioDipendente, kRischioDipendente},
    {TipoTabella::Risultati, kRisultati},
    {TipoTabella::Scadenza, kScadenza},
    {TipoTabella::ServizioAzienda, kServizioAzienda},
    {TipoTabella::ServizioMilitare, kServizioMilitare},
    {TipoTabella::Sesso, kSesso},
    {TipoTabella::Sonno, kSonno},
    {TipoTabella::Spirometria, kSpirometria},
    {TipoTabella::StatoCivile, kStatoCivile},
    {TipoTabella::StatoDipendente, kStatoDipendente},
    {TipoTabella::StrutturaScheletrica, kStrutturaScheletrica},
    {TipoTabella::Stupefacente, kStupefacente},
    {TipoTabella::SviluppoPsicofisico, kSviluppoPsicofisico},
    {TipoTabella::TipoLavoro, kTipoLavoro},
    {TipoTabella::TipoDocumento, kTipoDocumento},
    {TipoTabella::UnitaMisuraRischi, kUnitaMisuraRischi},
    {TipoTabella::UnitaMisuraTempo, kUnitaMisuraTempo},
    {TipoTabella::UsoFarmaci, kUsoFarmaci},
    {TipoTabella::Vaccinazione, kVaccinazione},
    {TipoTabella::MansioneDroghe, kMansioneDroghe},
};

// The columns the code-table merge rewrites, per kind: those of the reference check above
// and, beyond it, the defaults and set-up tables that hold the kind's codes too. Legacy
// tables are left out (they are read, never written). Differences from the check:
// - the anamnesis kinds also rewrite the defaults DEF_ANAM_PER;
// - exams and periodicities also DEF_MUL_VIS, DIP_PRG_SRV_SAN and REP_MAN_PRG_SRV_SAN,
//   exams ESA_ESAUS;
// - job roles also REP_MAN_DES, REP_MAN_PRG_SRV_SAN, REP_MAN_RIS and REP_MAN_VAC;
// - employee risks also DIP_RIS and REP_MAN_RIS;
// - vaccinations only their numeric columns: DIP_VAC, MANSIONI_VACCINAZIONI and REP_MAN_VAC
//   hold letter codes, which a numeric code must not replace.
struct ColonnaAccorpamento {
    const char16_t *tabella;
    const char16_t *colonna;
};

// Same shape as ControlliTipo, but with plain columns: a rewrite needs no mode, no joins and no
// line to show.
struct AccorpamentoTipo {
    TipoTabella tipo;
    std::span<const ColonnaAccorpamento> colonne;
};

// Expands to the braces of a whole array of two entries, the defaults and the visits, under the
// same column name in both tables.
#define ANAMNESI_E_DEFAULT(colonna)                                                                                    \
    {                                                                                                                  \
        {u"DEF_ANAM_PER", colonna}, { u"VIS_ANAM_PER", colonna }                                                       \
    }
constexpr ColonnaAccorpamento aAllergia[] = {{u"VIS_ALLERGIE", u"COD_ALL"}};
constexpr ColonnaAccorpamento aAlvoRegolare[] = ANAMNESI_E_DEFAULT(u"ALV_REG");
constexpr ColonnaAccorpamento aAttivitaFisica[] = ANAMNESI_E_DEFAULT(u"ATT_FIS");
constexpr ColonnaAccorpamento aBevitore[] = ANAMNESI_E_DEFAULT(u"BEVIT");
constexpr ColonnaAccorpamento aCaffe[] = ANAMNESI_E_DEFAULT(u"CAFFE");
constexpr ColonnaAccorpamento aDettaglioTipoLavoro[] = {{u"DIP_STORICO", u"DET_TIP_LAV"}};
constexpr ColonnaAccorpamento aEsame[] = {
    {u"DEF_MUL_VIS", u"COD_ESA"},         {u"DIP_PRG_SRV_SAN", u"COD_ESA"}, {u"ESA_ESAUS", u"COD_ESA"},
    {u"MANSIONI_ESAMI_SCADENZE", u"COD_ESA"}, {u"REP_MAN_PRG_SRV_SAN", u"COD_ESA"}, {u"VISITE", u"COD_ESA"},
    {u"VIS_PRG_SRV_SAN", u"COD_ESA"}};
constexpr ColonnaAccorpamento aFumatore[] = ANAMNESI_E_DEFAULT(u"FUMAT");
constexpr ColonnaAccorpamento aMangiatore[] = ANAMNESI_E_DEFAULT(u"FOR_MAN");
// Columns that the check joins with OR, such as COD_MA1 and COD_MA2, stand apart here, because
// each is rewritten on its own. A column left out would keep the old code after a merge.
constexpr ColonnaAccorpamento aMansione[] = {
    {u"DIP_STORICO", u"MANSION"},         {u"DIP_STORICO", u"MANSION1"},    {u"DIP_STORICO", u"MANSION2"},
    {u"MANSIONI_ESAMI_SCADENZE", u"COD_MAN"}, {u"MANSIONI_RISCHI", u"COD_MAN"}, {u"MANSIONI_VACCINAZIONI", u"COD_MAN"},
    {u"REP_MANSIONI", u"COD_MAN"},        {u"REP_MAN_DES", u"COD_MAN"},     {u"REP_MAN_PRG_SRV_SAN", u"COD_MAN"},
    {u"REP_MAN_RIS", u"COD_MAN"},         {u"REP_MAN_VAC", u"COD_MAN"},     {u"VISITE", u"COD_MAN"},
    {u"VISITE", u"COD_MA1"},              {u"VISITE", u"COD_MA2"},          {u"VIS_LAV_PREC", u"COD_MAN"}};
constexpr ColonnaAccorpamento aRH[] = ANAMNESI_E_DEFAULT(u"RH");
constexpr ColonnaAccorpamento aRischioDipendente[] = {{u"DIP_RIS", u"COD_RIS"},
                                                      {u"MANSIONI_RISCHI", u"COD_RIS"},
                                                      {u"REP_MAN_RIS", u"COD_RIS"},
                                                      {u"VIS_RISCHI", u"COD_RIS"}};
constexpr ColonnaAccorpamento aRisultati[] = {{u"VISITE", u"COD_RIS"}};
constexpr ColonnaAccorpamento aScadenza[] = {
    {u"DEF_MUL_VIS", u"COD_SCA"},         {u"DIP_PRG_SRV_SAN", u"COD_SCA"}, {u"MANSIONI_ESAMI_SCADENZE", u"COD_SCA"},
    {u"REP_MAN_PRG_SRV_SAN", u"COD_SCA"}, {u"VISITE", u"COD_SCA"},          {u"VIS_PRG_SRV_SAN", u"COD_SCA"}};
constexpr ColonnaAccorpamento aSonno[] = ANAMNESI_E_DEFAULT(u"SONNO");
constexpr ColonnaAccorpamento aStatoDipendente[] = {{u"DIPENDENTI", u"STATO"}};
constexpr ColonnaAccorpamento aSviluppoPsicofisico[] = ANAMNESI_E_DEFAULT(u"SVI_PSI");
constexpr ColonnaAccorpamento aUsoFarmaci[] = ANAMNESI_E_DEFAULT(u"USO_FAR");
// Besides the two columns of the check this holds VAC_SCADENZE_NO_TETAN, so a code used only there
// is rewritten by a merge but not reported by the check.
constexpr ColonnaAccorpamento aVaccinazione[] = {
    {u"VAC_SCADENZE", u"COD_VAC"}, {u"VAC_SCADENZE_NO_TETAN", u"COD_VAC"}, {u"VIS_VACCINAZIONI", u"COD_VAC"}};
#undef ANAMNESI_E_DEFAULT

// Covers fewer kinds than kControlli; abortions and fitness results, for example, have a check but
// no row here, and ColonneAccorpamentoTipo returns an empty list for them.
constexpr AccorpamentoTipo kAccorpamenti[] = {
    {TipoTabella::Allergia, aAllergia},
    {TipoTabella::AlvoRegolare, aAlvoRegolare},
    {TipoTabella::AttivitaFisica, aAttivitaFisica},
    {TipoTabella::Bevitore, aBevitore},
    {TipoTabella::Caffe, aCaffe},
    {TipoTabella::DettaglioTipoLavoro, aDettaglioTipoLavoro},
    {TipoTabella::Esame, aEsame},
    {TipoTabella::Fumatore, aFumatore},
    {TipoTabella::Mangiatore, aMangiatore},
    {TipoTabella::Mansione, aMansione},
    {TipoTabella::RH, aRH},
    {TipoTabella::RischioDipendente, aRischioDipendente},
    {TipoTabella::Risultati, aRisultati},
    {TipoTabella::Scadenza, aScadenza},
    {TipoTabella::Sonno, aSonno},
    {TipoTabella::StatoDipendente, aStatoDipendente},
    {TipoTabella::SviluppoPsicofisico, aSviluppoPsicofisico},
    {TipoTabella::UsoFarmaci, aUsoFarmaci},
    {TipoTabella::Vaccinazione, aVaccinazione},
};

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or
// nullptr for a kind without a check. Any int may be passed, known kind or not.
const ControlliTipo *controlliDi(int tipo)
{
    for (const ControlliTipo &c : kControlli) {
        if (int(c.tipo) == tipo)
            return &c;
    }
    return nullptr;
}

// Reads up to the terminating zero and makes a QString of its own from the literal.
QString t(const char16_t *s) { return QString::fromUtf16(s); }

// "TABELLA.COLONNA=?" (or either of two columns) with the code bound.
ComandoSql condizioneCodice(const Controllo &c, int codice)
{
    // Text and parameters are added in turn, so the code is bound at the very place where the text
    // needs it. Other parameters may follow once this piece has been appended to a statement.
    ComandoSql w;
    const QString tabella = t(c.tabella);
    // The parentheses matter: the callers append AND conditions, and AND binds tighter than OR.
    // Without them the first column would match with no join applied and pair its rows with
    // unrelated companies and employees. For abortions and code 3 the text is
    // (VIS_ANAM_PER.ABORT_S=? OR VIS_ANAM_PER.ABORT_V=?) with 3 bound twice.
    if (c.altraColonna) {
        w.Testo(u"("_qs + tabella + u'.' + t(c.colonna) + u'=').Parametro(codice);
        w.Testo(u" OR "_qs + tabella + u'.' + t(c.altraColonna) + u'=').Parametro(codice).Testo(u")"_qs);
    } else {
        w.Testo(tabella + u'.' + t(c.colonna) + u'=').Parametro(codice);
    }
    return w;
}

// Builds the statement for one check and one code. The order of the selected columns is a contract
// with riga, which reads them by position: change one and the other has to follow.
ComandoSql istruzione(const Controllo &c, int codice)
{
    const QString tabella = t(c.tabella);
    // Company in column 0, employee in column 1, for the modes that show both.
    const QString nomi = u"SELECT AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP FROM "_qs;
    ComandoSql s;
    switch (c.modo) {
    case Modo::Visita:
        // The sub-record is tied to its visit by visit code and company together, because two
        // companies can have a visit of the same code. The employee is then reached through the
        // visit.
        s.Testo(nomi + tabella + u", VISITE, DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND "_qs + tabella + u".COD_AZI = AZIENDE.COD_AZI AND "_qs + tabella
                + u".COD_VIS = VISITE.COD_VIS AND "_qs + tabella + u".COD_AZI = VISITE.COD_AZI AND "_qs
                + termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs));
        break;
    case Modo::ColonnaVisita:
        s.Testo(nomi + u"VISITE, DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND VISITE.COD_AZI = AZIENDE.COD_AZI AND "_qs + termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs));
        break;
    case Modo::StoricoAzienda:
    case Modo::StoricoDipendente:
        // The two history modes differ only in whose company is named. For a history row of
        // company 1 whose employee belongs to company 2, StoricoAzienda names company 1 and
        // StoricoDipendente company 2.
        s.Testo(nomi + u"DIP_STORICO, DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        // The history's own company, or the employee's for marital status and documents.
        s.Testo(u" AND DIP_STORICO.COD_DIP = DIPENDENTI.COD_DIP AND "_qs
                + (c.modo == Modo::StoricoAzienda ? u"DIP_STORICO"_qs : u"DIPENDENTI"_qs)
                + u".COD_AZI = AZIENDE.COD_AZI"_qs);
        break;
    case Modo::Dipendente:
        s.Testo(nomi + u"DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND DIPENDENTI.COD_AZI = AZIENDE.COD_AZI"_qs);
        break;
    case Modo::SoloDipendente:
        s.Testo(u"SELECT DIPENDENTI.NOM_DIP FROM DIPENDENTI WHERE "_qs).Accoda(condizioneCodice(c, codice));
        break;
    case Modo::Azienda:
        s.Testo(u"SELECT AZIENDE.NOM_AZI FROM AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        break;
    case Modo::ServizioAzienda:
        s.Testo(u"SELECT AZIENDE.NOM_AZI FROM AZ_SERVIZI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND AZ_SERVIZI.COD_AZI = AZIENDE.COD_AZI"_qs);
        break;
    case Modo::RepartoMansione:
        s.Testo(u"SELECT AZIENDE.NOM_AZI, REPARTI.DES_REP FROM REP_MANSIONI INNER JOIN REPARTI ON "
                "REP_MANSIONI.COD_REP = REPARTI.COD_REP INNER JOIN AZIENDE ON REP_MANSIONI.COD_AZI = AZIENDE.COD_AZI "
                "WHERE "_qs)
            .Accoda(condizioneCodice(c, codice));
        break;
    case Modo::Impostazione:
        // The columns are not read; only the number of rows counts, since each gives the same
        // fixed line.
        s.Testo(u"SELECT * FROM "_qs + tabella + u" WHERE "_qs).Accoda(condizioneCodice(c, codice));
        break;
    case Modo::MansioneProtocollo:
        // TABELLE holds the entries of many kinds and a code is only meaningful within its kind,
        // so the job-role name is needed as well. Without it, code 5 would also bring in the entry
        // 5 of other kinds. The name is bound after the code, in the order of the text.
        s.Testo(u"SELECT TABELLE.DESCRIZ FROM MANSIONI_ESAMI_SCADENZE, TABELLE WHERE "_qs)
            .Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND MANSIONI_ESAMI_SCADENZE.COD_MAN = TABELLE.CODICE AND TABELLE.TABELLA = "_qs);
        s.Parametro(NomeTipoTabella(TipoTabella::Mansione));
        break;
    }
    return s;
}

// Turns row i of a result into its line. It must be given the same check that istruzione built the
// statement from, as the mode decides how many columns there are.
QString riga(const Controllo &c, const fb::ResultSet &rs, int i)
{
    auto testo = [&](int colonna) { return rs.valore(i, colonna).toString(); };
    switch (c.modo) {
    // These statements select a single name, so reading column 1 would go past the row.
    case Modo::SoloDipendente:
    case Modo::Azienda:
    case Modo::ServizioAzienda:
        return testo(0);
    case Modo::RepartoMansione:
        return u"Referenziato in Reparti -> Mansioni ("_qs + testo(0) + u" - "_qs + testo(1) + u")"_qs;
    case Modo::Impostazione:
        return t(c.riga);
    case Modo::MansioneProtocollo:
        return u"Mansione: "_qs + testo(0);
    // Serves the modes that select company and employee: both visit modes, both history modes and
    // Dipendente. A new mode with other columns needs its own case, or it ends up here without a
    // warning.
    default:
        return testo(0) + u" - "_qs + testo(1);
    }
}

// The periodicity row the description names, or nullptr.
const TPeriodicita *periodicita(const QString &descrizione)
{
    // Only the case is evened out. Blanks are kept, so "annuale" finds its row and "ANNUALE " does
    // not.
    const QString nome = MaiuscoloAZ(descrizione);
    // By reference, so that the address returned is that of the table row and not of a loop copy
    // that ends with the function.
    for (const TPeriodicita &p : ElencoPeriodicita) {
        if (nome == QStringView(p.Descrizione))
            return &p;
    }
    return nullptr;
}

} // namespace

// Lets a caller tell a kind that is not checked from a code that is not used, which
// ControllaRiferimentiTipo answers alike.
bool HaControlloRiferimenti(int tipo) { return controlliDi(tipo) != nullptr; }

// Returns table and column pairs in the order of the kind's array. An empty list means the kind
// has no columns listed for a merge, not that its codes are unused.
QList<std::pair<QString, QString>> ColonneAccorpamentoTipo(int tipo)
{
    QList<std::pair<QString, QString>> colonne;
    for (const AccorpamentoTipo &a : kAccorpamenti) {
        if (int(a.tipo) != tipo)
            continue;
        for (const ColonnaAccorpamento &c : a.colonne)
            colonne.append({t(c.tabella), t(c.colonna)});
    }
    return colonne;
}

// Returns true if nothing was found that uses the code. Pass righe empty: lines are appended to it
// and the result is read from it at the end, so a line left from an earlier call would make a free
// code look used.
bool ControllaRiferimentiTipo(int tipo, int codice, QStringList &righe, Database *db)
{
    const ControlliTipo *controlli = controlliDi(tipo);
    if (!controlli)
        return true;
    // Obtained in a try of its own because without a database no check can run: one line explains
    // it and the answer is a refusal, instead of the same message for each table.
    Database *database = nullptr;
    try {
        database = DatabaseOPredefinito(db);
    } catch (const fb::Error &e) {
        righe.append(u"Impossibile controllare i riferimenti: "_qs + e.messaggio());
        return false;
    }
    // The try is inside the loop, so a table that cannot be read does not hide the references
    // found in the others.
    for (const Controllo &c : controlli->controlli) {
        try {
            const fb::ResultSet rs = database->Seleziona(istruzione(c, codice));
            for (int i = 0; i < rs.ContaRighe(); ++i)
                righe.append(riga(c, rs, i));
        } catch (const fb::Error &e) {
            // References that cannot be read must not look like none.
            righe.append(u"Impossibile controllare i riferimenti in "_qs + t(c.tabella) + u": "_qs + e.messaggio());
        }
    }
    // Names of users of the code and messages of failed queries count alike here.
    return righe.isEmpty();
}

// A quick first pass over many codes. It may keep a code that turns out to be free, but one it
// leaves out was found in none of the referring columns. For job roles 5, 6 and 9 with only 5 in
// use it returns 5, and just that one needs ControllaRiferimentiTipo.
QSet<int> CodiciForseReferenziatiTipo(int tipo, const QList<int> &codici, Database *db)
{
    QSet<int> trovati;
    const ControlliTipo *controlli = controlliDi(tipo);
    // With no codes the IN list would be empty, which is not valid SQL, so no statement is built.
    if (!controlli || codici.isEmpty())
        return trovati;
    // As a set it drops repeated codes, so its size can be compared with that of trovati further
    // down.
    const QSet<int> tutti(codici.cbegin(), codici.cend());
    // The referring columns by table, so that each table is read once.
    QList<std::pair<QString, QStringList>> tabelle;
    // For job roles the nine checks come down to seven tables: VISITE is read once for COD_MAN,
    // COD_MA1 and COD_MA2, and DIP_STORICO once for its three columns.
    for (const Controllo &c : controlli->controlli) {
        const QString tabella = t(c.tabella);
        // Looked up afresh for each check, because an insertion into the list can invalidate an
        // iterator kept from before.
        auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const auto &p) { return p.first == tabella; });
        if (it == tabelle.end())
            it = tabelle.insert(tabelle.end(), {tabella, {}});
        // The second column is null for most checks and is skipped. A column already noted is not
        // added again, so it appears once in the SELECT and once in the condition.
        for (const char16_t *colonna : {c.colonna, c.altraColonna}) {
            if (colonna && !it->second.contains(t(colonna)))
                it->second.append(t(colonna));
        }
    }
    try {
        // Inside the try, so that a missing database ends like a failed query, with every code
        // kept.
        Database *database = DatabaseOPredefinito(db);
        for (const auto &[tabella, colonne] : tabelle) {
            // The check's own statements only narrow these rows with their joins.
            ComandoSql s(u"SELECT "_qs + colonne.join(u", "_qs) + u" FROM "_qs + tabella + u" WHERE "_qs);
            // One IN condition for each column, joined by OR and each with the full list of codes.
            // There is only one table in the FROM clause, so the columns need no prefix.
            for (qsizetype i = 0; i < colonne.size(); ++i)
                s.Testo((i > 0 ? u" OR "_qs : QString()) + colonne.at(i) + u" IN "_qs).Elenco(codici);
            const fb::ResultSet rs = database->Seleziona(s);
            for (int r = 0; r < rs.ContaRighe(); ++r) {
                for (int c = 0; c < colonne.size(); ++c) {
                    // A row comes back whole if one of its columns matches, and the others may
                    // hold codes nobody asked for. With 5 asked, a visit with COD_MAN 5 and
                    // COD_MA1 8 yields both values, and the test against tutti drops the 8.
                    const int codice = rs.valore(r, c).toInt();
                    if (tutti.contains(codice))
                        trovati.insert(codice);
                }
            }
            // Once each code has been found in use, further tables cannot add anything.
            if (trovati.size() == tutti.size())
                break;
        }
    } catch (const fb::Error &) {
        // Every code then gets its own check, and one whose check fails is not deleted.
        return tutti;
    }
    return trovati;
}

// Looks the description up at each call, so a changed description takes effect at once. 0 means
// that it names no known periodicity; a caller that divides by the value or adds it to a date has
// to allow for that.
int TR_Scadenza::GetGiorni() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? p->Giorni : 0;
}

// Taken from the table and not computed from the days: "Biennale" gives 24 months beside 730 days.
int TR_Scadenza::GetMesi() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? p->Mesi : 0;
}

// Empty where GetMesi gives 0, since both depend on the same row being found.
QString TR_Scadenza::GetMesiInLettere() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? QString::fromUtf16(p->MesiInLettere) : QString();
}

// Gives the risk's text, or the part of it the switches ask for. If several are set, the whole
// text comes before the code and the code before the description.
QString TR_RischioDipendente::GetTestoRischio8999(bool soloCodice, bool soloDescrizione, bool testoCompleto) const
{
    const int codice = GetCOD_RIS_89_99();
    // Code 0 ends here, before the table is searched.
    if (codice == 0)
        return {};
    for (const TRecRischiRsm89_99 &r : RischiRsm) {
        if (r.Codice != codice)
            continue;
        const QString testo = QString::fromUtf16(r.Testo);
        // The first dash is the divider, so any later one stays part of the description. Without a
        // dash indexOf gives -1, and that case has to be turned away before the cuts below: left()
        // with a negative length returns the whole string.
        const qsizetype trattino = testo.indexOf(u'-');
        // Comes before the test of the dash because the whole text needs no divider.
        if (testoCompleto)
            return testo;
        // "01.01 - Piombo ...": the code ends one blank before the dash, the
        // description starts one blank after it.
        if (trattino < 1)
            return {};
        // In "01.01 - Piombo" the dash is at index 6, so left(5) gives "01.01".
        if (soloCodice)
            return testo.left(trattino - 1);
        // From the same index 6, mid(8) starts at the P of "Piombo".
        if (soloDescrizione)
            return testo.mid(trattino + 2);
        // The code was found, but no switch asked for any part of its text.
        return {};
    }
    // Reached by a code that has no row in the table, such as 87 or -1.
    return {};
}

} // namespace vorkan::core

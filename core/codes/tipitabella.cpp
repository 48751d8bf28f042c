#include "core/codes/tipitabella.h"

#include "core/base/costanti.h"
#include "core/base/lettere.h"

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

struct Controllo {
    Modo modo;
    const char16_t *tabella;
    const char16_t *colonna;
    const char16_t *altraColonna = nullptr; // matched as well (OR)
    const char16_t *riga = nullptr;         // the fixed line of Impostazione
};

struct ControlliTipo {
    int tipo;
    std::span<const Controllo> controlli;
};

constexpr auto kAnamnesi = u"VIS_ANAM_PER";

#define VISITA(tabella, colonna) {Modo::Visita, tabella, colonna}
#define ANAMNESI(colonna) {Modo::Visita, kAnamnesi, colonna}

constexpr Controllo k1[] = {{Modo::Visita, kAnamnesi, u"ABORT_S", u"ABORT_V"}};
constexpr Controllo k2[] = {VISITA(u"VIS_ALLERGIE", u"COD_ALL")};
constexpr Controllo k3[] = {ANAMNESI(u"ALV_REG")};
constexpr Controllo k7[] = {ANAMNESI(u"ATT_FIS")};
constexpr Controllo k9[] = {VISITA(u"VIS_INVALIDITA", u"AUTONOMIA")};
constexpr Controllo k10[] = {ANAMNESI(u"BEVIT")};
constexpr Controllo k11[] = {ANAMNESI(u"CAFFE")};
constexpr Controllo k19[] = {ANAMNESI(u"CON_GEN")};
constexpr Controllo k20[] = {ANAMNESI(u"CONTR")};
constexpr Controllo k21[] = {{Modo::StoricoAzienda, u"DIP_STORICO", u"DET_TIP_LAV"}};
constexpr Controllo k22[] = {ANAMNESI(u"DIGEST")};
constexpr Controllo k23[] = {ANAMNESI(u"DIU_REG")};
constexpr Controllo k24[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_ESA"},
                             VISITA(u"VIS_PRG_SRV_SAN", u"COD_ESA"),
                             {Modo::MansioneProtocollo, u"MANSIONI_ESAMI_SCADENZE", u"COD_ESA"}};
constexpr Controllo k27[] = {ANAMNESI(u"FUMAT")};
constexpr Controllo k28[] = {ANAMNESI(u"GRAVI")};
constexpr Controllo k29[] = {ANAMNESI(u"GRUPPO")};
constexpr Controllo k30[] = {{Modo::ColonnaVisita, u"VISITE", u"IDONEIT"}};
constexpr Controllo k31[] = {{Modo::Azienda, u"AZIENDE", u"LAV_MIN"}};
constexpr Controllo k32[] = {ANAMNESI(u"FOR_MAN")};
constexpr Controllo k33[] = {
    {Modo::ColonnaVisita, u"VISITE", u"COD_MAN"},
    VISITA(u"VIS_LAV_PREC", u"COD_MAN"),
    {Modo::StoricoAzienda, u"DIP_STORICO", u"MANSION"},
    {Modo::RepartoMansione, u"REP_MANSIONI", u"COD_MAN"},
    {Modo::Impostazione, u"MANSIONI_ESAMI_SCADENZE", u"COD_MAN", nullptr,
     u"Referenziato in Mansioni -> Esami / Scadenze"},
    {Modo::Impostazione, u"MANSIONI_RISCHI", u"COD_MAN", nullptr, u"Referenziato in Mansioni -> Rischi"},
    {Modo::Impostazione, u"MANSIONI_VACCINAZIONI", u"COD_MAN", nullptr, u"Referenziato in Mansioni -> Vaccinazioni"},
};
constexpr Controllo k34[] = {ANAMNESI(u"MENAR")};
constexpr Controllo k35[] = {ANAMNESI(u"MENOP")};
constexpr Controllo k36[] = {ANAMNESI(u"MESTR")};
constexpr Controllo k37[] = {VISITA(u"VIS_PROTEZIONI", u"COD_PRO")};
constexpr Controllo k40[] = {ANAMNESI(u"PARTO")};
constexpr Controllo k42[] = {{Modo::Dipendente, u"DIPENDENTI", u"RAZZA"}};
constexpr Controllo k43[] = {ANAMNESI(u"RH")};
constexpr Controllo k45[] = {
    VISITA(u"VIS_RISCHI", u"COD_RIS"),
    {Modo::Impostazione, u"MANSIONI_RISCHI", u"COD_RIS", nullptr, u"Referenziato in Mansioni -> Rischi"},
};
constexpr Controllo k46[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_RIS"}};
constexpr Controllo k47[] = {{Modo::ColonnaVisita, u"VISITE", u"COD_SCA"},
                             VISITA(u"VIS_PRG_SRV_SAN", u"COD_SCA"),
                             {Modo::MansioneProtocollo, u"MANSIONI_ESAMI_SCADENZE", u"COD_SCA"}};
constexpr Controllo k49[] = {{Modo::ServizioAzienda, u"AZ_SERVIZI", u"COD_SER"}};
constexpr Controllo k50[] = {{Modo::SoloDipendente, u"DIPENDENTI", u"SER_MIL"}};
constexpr Controllo k51[] = {{Modo::SoloDipendente, u"DIPENDENTI", u"SESSO"}};
constexpr Controllo k53[] = {ANAMNESI(u"SONNO")};
constexpr Controllo k54[] = {VISITA(u"VIS_SPIRO", u"ESITO"), {Modo::ColonnaVisita, u"VISITE", u"COD_ESI"}};
constexpr Controllo k56[] = {{Modo::StoricoDipendente, u"DIP_STORICO", u"STA_CIV"}};
constexpr Controllo k57[] = {{Modo::Dipendente, u"DIPENDENTI", u"STATO"}};
constexpr Controllo k58[] = {ANAMNESI(u"STR_SCH")};
constexpr Controllo k59[] = {VISITA(u"VIS_SOST_STUP", u"COD_SOS")};
constexpr Controllo k60[] = {ANAMNESI(u"SVI_PSI")};
constexpr Controllo k62[] = {{Modo::StoricoAzienda, u"DIP_STORICO", u"TIP_LAV"}};
constexpr Controllo k63[] = {{Modo::StoricoDipendente, u"DIP_STORICO", u"TIP_DOC"}};
constexpr Controllo k66[] = {VISITA(u"VIS_RISCHI", u"UMI_RIS")};
constexpr Controllo k67[] = {VISITA(u"VIS_RISCHI", u"UNI_TEM")};
constexpr Controllo k68[] = {ANAMNESI(u"USO_FAR")};
constexpr Controllo k69[] = {
    VISITA(u"VIS_VACCINAZIONI", u"COD_VAC"),
    {Modo::Impostazione, u"VAC_SCADENZE", u"COD_VAC", nullptr,
     u"Vaccinazione referenziata in VACCINAZIONI -> SCADENZE"},
};
constexpr Controllo k77[] = {VISITA(u"VIS_TEST_DROGHE", u"MAN_DRO")};

#undef VISITA
#undef ANAMNESI

constexpr ControlliTipo kControlli[] = {
    {1, k1},   {2, k2},   {3, k3},   {7, k7},   {9, k9},   {10, k10}, {11, k11}, {19, k19}, {20, k20}, {21, k21},
    {22, k22}, {23, k23}, {24, k24}, {27, k27}, {28, k28}, {29, k29}, {30, k30}, {31, k31}, {32, k32}, {33, k33},
    {34, k34}, {35, k35}, {36, k36}, {37, k37}, {40, k40}, {42, k42}, {43, k43}, {45, k45}, {46, k46}, {47, k47},
    {49, k49}, {50, k50}, {51, k51}, {53, k53}, {54, k54}, {56, k56}, {57, k57}, {58, k58}, {59, k59}, {60, k60},
    {62, k62}, {63, k63}, {66, k66}, {67, k67}, {68, k68}, {69, k69}, {77, k77},
};

const ControlliTipo *controlliDi(int tipo)
{
    for (const ControlliTipo &c : kControlli) {
        if (c.tipo == tipo)
            return &c;
    }
    return nullptr;
}

QString t(const char16_t *s) { return QString::fromUtf16(s); }

// "TABELLA.COLONNA=?" (or either of two columns) with the code bound.
ComandoSql condizioneCodice(const Controllo &c, int codice)
{
    ComandoSql w;
    const QString tabella = t(c.tabella);
    if (c.altraColonna) {
        w.Testo(u"("_qs + tabella + u'.' + t(c.colonna) + u'=').Parametro(codice);
        w.Testo(u" OR "_qs + tabella + u'.' + t(c.altraColonna) + u'=').Parametro(codice).Testo(u")"_qs);
    } else {
        w.Testo(tabella + u'.' + t(c.colonna) + u'=').Parametro(codice);
    }
    return w;
}

ComandoSql istruzione(const Controllo &c, int codice)
{
    const QString tabella = t(c.tabella);
    const QString nomi = u"SELECT AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP FROM "_qs;
    ComandoSql s;
    switch (c.modo) {
    case Modo::Visita:
        s.Testo(nomi + tabella + u", VISITE, DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND "_qs + tabella + u".COD_AZI = AZIENDE.COD_AZI AND "_qs + tabella
                + u".COD_VIS = VISITE.COD_VIS AND VISITE.COD_DIP = DIPENDENTI.COD_DIP"_qs);
        break;
    case Modo::ColonnaVisita:
        s.Testo(nomi + u"VISITE, DIPENDENTI, AZIENDE WHERE "_qs).Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND VISITE.COD_AZI = AZIENDE.COD_AZI AND VISITE.COD_DIP = DIPENDENTI.COD_DIP"_qs);
        break;
    case Modo::StoricoAzienda:
    case Modo::StoricoDipendente:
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
        s.Testo(u"SELECT * FROM "_qs + tabella + u" WHERE "_qs).Accoda(condizioneCodice(c, codice));
        break;
    case Modo::MansioneProtocollo:
        s.Testo(u"SELECT TABELLE.DESCRIZ FROM MANSIONI_ESAMI_SCADENZE, TABELLE WHERE "_qs)
            .Accoda(condizioneCodice(c, codice));
        s.Testo(u" AND MANSIONI_ESAMI_SCADENZE.COD_MAN = TABELLE.CODICE AND TABELLE.TABELLA = "_qs);
        s.Parametro(NomeTipoTabella(TipoTabellaMansioni));
        break;
    }
    return s;
}

QString riga(const Controllo &c, const fb::ResultSet &rs, int i)
{
    auto testo = [&](int colonna) { return rs.valore(i, colonna).toString(); };
    switch (c.modo) {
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
    default:
        return testo(0) + u" - "_qs + testo(1);
    }
}

// The periodicity row the description names, or nullptr.
const TPeriodicita *periodicita(const QString &descrizione)
{
    const QString nome = MaiuscoloAZ(descrizione);
    for (const TPeriodicita &p : ElencoPeriodicita) {
        if (nome == QStringView(p.Descrizione))
            return &p;
    }
    return nullptr;
}

} // namespace

bool HaControlloRiferimenti(int tipo) { return controlliDi(tipo) != nullptr; }

bool ControllaRiferimentiTipo(int tipo, int codice, QStringList &righe, Database *db)
{
    const ControlliTipo *controlli = controlliDi(tipo);
    if (!controlli)
        return true;
    Database *database = nullptr;
    try {
        database = DatabaseOPredefinito(db);
    } catch (const fb::Error &e) {
        righe.append(u"Impossibile controllare i riferimenti: "_qs + e.messaggio());
        return false;
    }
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
    return righe.isEmpty();
}

int TR_Scadenza::GetGiorni() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? p->Giorni : 0;
}

int TR_Scadenza::GetMesi() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? p->Mesi : 0;
}

QString TR_Scadenza::GetMesiInLettere() const
{
    const TPeriodicita *p = periodicita(GetDESCRIZ());
    return p ? QString::fromUtf16(p->MesiInLettere) : QString();
}

QString TR_RischioDipendente::GetTestoRischio8999(bool soloCodice, bool soloDescrizione, bool testoCompleto) const
{
    const int codice = GetCOD_RIS_89_99();
    if (codice == 0)
        return {};
    for (const TRecRischiRsm89_99 &r : RischiRsm) {
        if (r.Codice != codice)
            continue;
        const QString testo = QString::fromUtf16(r.Testo);
        const qsizetype trattino = testo.indexOf(u'-');
        if (testoCompleto)
            return testo;
        // "01.01 - Piombo ...": the code ends one blank before the dash, the
        // description starts one blank after it.
        if (trattino < 1)
            return {};
        if (soloCodice)
            return testo.left(trattino - 1);
        if (soloDescrizione)
            return testo.mid(trattino + 2);
        return {};
    }
    return {};
}

} // namespace vorkan::core

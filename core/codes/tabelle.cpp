#include "core/codes/tabelle.h"

#include "core/base/costanti.h"
#include "core/base/cp1252.h"
#include "core/codes/colonnetabelle.h"

#include <QHash>

#include <vector>

namespace vorkan::core {

namespace {

const QString kTabella = u"TABELLE"_qs;
const QString kID = u"ID"_qs;

constexpr const char16_t *kColonneFlag[NumeroFlagEsame] = {
#define VORKAN_COLONNA(colonna, xml) u"" #colonna,
    VORKAN_FLAG_ESAME(VORKAN_COLONNA)
#undef VORKAN_COLONNA
};

constexpr const char *kElementiFlag[NumeroFlagEsame] = {
#define VORKAN_ELEMENTO(colonna, xml) xml,
    VORKAN_FLAG_ESAME(VORKAN_ELEMENTO)
#undef VORKAN_ELEMENTO
};

// The order in which the value list writes the flags.
constexpr FlagEsame kOrdineScrittura[NumeroFlagEsame] = {
    FlagEsame::TITMUS,         FlagEsame::TEST_DROGHE,      FlagEsame::VERBPRELLIQBIO,    FlagEsame::AUDIT,
    FlagEsame::AUDITC,         FlagEsame::VISMED_DROGHE,    FlagEsame::QUEST_DIST_NASALI, FlagEsame::ALL3B_TEST_ALCOL,
    FlagEsame::ALL3B_TEST_DROGHE, FlagEsame::VISIOTEST,     FlagEsame::QUEST_VDT,         FlagEsame::RACHIDE,
    FlagEsame::ARTI_SUPERIORI, FlagEsame::QUEST_AGE,        FlagEsame::VESTIBOLARE,       FlagEsame::QUELAVNOT,
    FlagEsame::AUDIO,          FlagEsame::QUEMUSSCH,        FlagEsame::ECG,               FlagEsame::MATWES,
    FlagEsame::SONNO_OSAS,     FlagEsame::RIE_TRA,          FlagEsame::CECA,              FlagEsame::MON_BIO,
    FlagEsame::COVID,          FlagEsame::COV_TA,           FlagEsame::ESAUS,
};

QString colonnaFlag(int i) { return QString::fromUtf16(kColonneFlag[i]); }

// Column names built once: the loaders ask for them on every row.
const std::array<QString, NumeroFlagEsame> &nomiFlag()
{
    static const std::array<QString, NumeroFlagEsame> nomi = [] {
        std::array<QString, NumeroFlagEsame> n;
        for (int i = 0; i < NumeroFlagEsame; ++i)
            n[size_t(i)] = colonnaFlag(i);
        return n;
    }();
    return nomi;
}

QString tagliaDescrizione(const QString &testo)
{
    if (testo.size() <= TR_Tabelle::LunghezzaDescrizione)
        return testo;
    qsizetype n = TR_Tabelle::LunghezzaDescrizione;
    // Never half a surrogate pair.
    if (testo.at(n - 1).isHighSurrogate())
        --n;
    return testo.left(n);
}

void figlio(pugi::xml_node nodo, const char *nome, const QString &testo)
{
    pugi::xml_node e = nodo.append_child(nome);
    if (!testo.isEmpty())
        e.text().set(testo.toUtf8().constData());
}

void figlio(pugi::xml_node nodo, const char *nome, int numero) { nodo.append_child(nome).text().set(numero); }

void figlio(pugi::xml_node nodo, const char *nome, bool flag) { nodo.append_child(nome).text().set(flag ? "S" : "N"); }

} // namespace

// ---------------------------------------------------------------- TR_Tabelle

TR_Tabelle::TR_Tabelle(TStatoRecord stato, int tipoTabella, Database *db)
    : TMyRecord(stato, db)
    , m_tipoTabella(tipoTabella)
    , m_codiceDaAssegnare(stato == tstrInsert)
{
    SetTabella(kTabella);
    ImpostaChiave(kID, qint64(0));
}

TR_Tabelle::TR_Tabelle(TStatoRecord stato, Database *db)
    : TR_Tabelle(stato, 0, db)
{
}

void TR_Tabelle::SetCODICE(int codice)
{
    m_CODICE = codice;
    m_codiceDaAssegnare = false;
}

void TR_Tabelle::SetDESCRIZ(const QString &descrizione) { m_DESCRIZ = tagliaDescrizione(descrizione); }

void TR_Tabelle::RiempiValori(bool)
{
    const QSet<QString> colonne = ColonneTabelle(GetDatabase());
    PulisciValori();
    if (GetStato() == tstrInsert) {
        // Read here, inside the insert's transaction (and again on its retry), so that
        // two entries made before either is saved do not share a key or a code. The
        // keep-key flag is not consulted: a new entry always takes the next ID.
        m_ID = int(ValoreChiavePerStato(Valore(qint64(m_ID)), false).toInt64());
        if (m_codiceDaAssegnare)
            m_CODICE = int(NumeroSuccessivo(u"CODICE"_qs, GetMaxCodice()));
        AggiungiValore(kID, m_ID);
    } else {
        m_codiceDaAssegnare = false;
        if (GetStato() == tstrUpdate)
            AggiungiValore(kID, m_ID);
    }
    auto aggiungi = [&](const QString &colonna, const Valore &valore) {
        if (colonne.contains(colonna))
            AggiungiValore(colonna, valore);
    };
    AggiungiValore(u"TABELLA"_qs, NomeTipoTabella(m_tipoTabella));
    AggiungiValore(u"CODICE"_qs, m_CODICE);
    AggiungiValore(u"DESCRIZ"_qs, m_DESCRIZ);
    AggiungiValore(u"VISIBILE"_qs, Valore::Flag(m_VISIBILE));
    aggiungi(u"COD_RIS_A3B09"_qs, m_COD_RIS_A3B09);
    for (FlagEsame f : kOrdineScrittura)
        aggiungi(nomiFlag()[size_t(f)], Valore::Flag(GetFlag(f)));
    aggiungi(u"DOC_QUELM"_qs, m_DOC_QUELM);
    aggiungi(u"COD_RIS_89_99"_qs, m_COD_RIS_89_99);
    aggiungi(u"ESA_COD"_qs, m_ESA_COD);
    aggiungi(QString::fromUtf16(ColonnaRadiazioniIonizzanti), Valore::Flag(m_RadiazioniIonizzanti));
}

void TR_Tabelle::LeggiRiga(const Riga &r)
{
    m_ID = int(r.Intero(kID));
    m_tipoTabella = TRL_Tabelle::TipoTabellaDaNome(r.Testo(u"TABELLA"_qs));
    m_CODICE = int(r.Intero(u"CODICE"_qs));
    m_codiceDaAssegnare = false;
    m_DESCRIZ = tagliaDescrizione(r.Testo(u"DESCRIZ"_qs));
    m_VISIBILE = r.Flag(u"VISIBILE"_qs);
    static const QString kA3B = u"COD_RIS_A3B09"_qs;
    static const QString k8999 = u"COD_RIS_89_99"_qs;
    if (r.Ha(kA3B))
        m_COD_RIS_A3B09 = int(r.Intero(kA3B));
    // Read for every kind: the risk entries carry it, not only the exams.
    if (r.Ha(k8999))
        m_COD_RIS_89_99 = int(r.Intero(k8999));
    if (m_tipoTabella == int(TipoTabella::Esame)) {
        for (int i = 0; i < NumeroFlagEsame; ++i) {
            const QString &colonna = nomiFlag()[size_t(i)];
            if (r.Ha(colonna))
                m_flag[size_t(i)] = r.Flag(colonna);
        }
        static const QString kDoc = u"DOC_QUELM"_qs;
        static const QString kEsa = u"ESA_COD"_qs;
        static const QString kRad = QString::fromUtf16(ColonnaRadiazioniIonizzanti);
        if (r.Ha(kDoc))
            m_DOC_QUELM = r.Testo(kDoc);
        if (r.Ha(kEsa))
            m_ESA_COD = r.Testo(kEsa);
        if (r.Ha(kRad))
            m_RadiazioniIonizzanti = r.Flag(kRad);
    }
    ImpostaChiave(kID, qint64(m_ID));
}

int TR_Tabelle::GetMaxCodice()
{
    ComandoSql c(u"SELECT MAX(CODICE) FROM "_qs + GetTabella() + u" WHERE TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(m_tipoTabella));
    const fb::ResultSet rs = GetDatabase()->Seleziona(c);
    return rs.ContaRighe() ? int(rs.valore(0, 0).toInt64()) : 0;
}

void TR_Tabelle::copiaCampi(const TR_Tabelle &altro)
{
    m_ID = altro.m_ID;
    m_tipoTabella = altro.m_tipoTabella;
    m_CODICE = altro.m_CODICE;
    m_codiceDaAssegnare = false;
    m_DESCRIZ = altro.m_DESCRIZ;
    m_VISIBILE = altro.m_VISIBILE;
    m_COD_RIS_A3B09 = altro.m_COD_RIS_A3B09;
    m_flag = altro.m_flag;
    m_RadiazioniIonizzanti = altro.m_RadiazioniIonizzanti;
    m_COD_RIS_89_99 = altro.m_COD_RIS_89_99;
    m_ESA_COD = altro.m_ESA_COD;
    m_DOC_QUELM = altro.m_DOC_QUELM;
}

void TR_Tabelle::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *altro = dynamic_cast<const TR_Tabelle *>(&sorgente))
        copiaCampi(*altro);
}

bool TR_Tabelle::Cerca(const TFiltroTabelle &filtro, bool unico, const QString &ordine)
{
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
    TRL_Tabelle lista(m_tipoTabella, db);
    if (!lista.Carica(filtro, unico, ordine)) {
        if (!lista.GetUltimoErrore().isEmpty())
            SetUltimoErrore(lista.GetUltimoErrore());
        return false;
    }
    copiaCampi(*lista.Elemento(0));
    ImpostaChiave(kID, qint64(m_ID));
    return true;
}

std::optional<int> TR_Tabelle::CercaOInserisci(const QString &descrizione)
{
    // Searched as it will be stored, so that a long text finds its own entry next time.
    const QString testo = tagliaDescrizione(descrizione);
    if (NomeTipoTabella(m_tipoTabella).isEmpty()) {
        SetUltimoErrore(u"Tipo di tabella non previsto: "_qs + QString::number(m_tipoTabella));
        return std::nullopt;
    }
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return std::nullopt;
    }
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(testo);
    TRL_Tabelle lista(m_tipoTabella, db);
    if (lista.Carica(filtro, false, u"CODICE"_qs)) {
        // Several entries differing in letter case: the one written alike, else the lowest code.
        for (int i = 0; i < lista.Conta(); ++i) {
            if (lista.Elemento(i)->GetDESCRIZ() == testo)
                return lista.Elemento(i)->GetCODICE();
        }
        return lista.Elemento(0)->GetCODICE();
    }
    if (!lista.GetUltimoErrore().isEmpty()) {
        SetUltimoErrore(lista.GetUltimoErrore());
        return std::nullopt;
    }
    TR_Tabelle nuova(tstrInsert, m_tipoTabella, db);
    nuova.SetDESCRIZ(testo);
    nuova.SetVISIBILE(true);
    if (!SalvaRecord(&nuova, false, false)) {
        SetUltimoErrore(nuova.GetUltimoErrore());
        return std::nullopt;
    }
    return nuova.GetCODICE();
}

QString TR_Tabelle::GetDETTAGLIO()
{
    const QString nome = NomeTipoTabella(m_tipoTabella);
    ComandoSql c(u"SELECT DETTAGLIO FROM TABELLE2 INNER JOIN TABELLE ON (TABELLE2.CODICE = TABELLE.CODICE"
                 " AND TABELLE.TABELLA = "_qs);
    c.Parametro(nome).Testo(u") WHERE TABELLE2.CODICE = "_qs).Parametro(m_CODICE);
    c.Testo(u" AND TABELLE2.TABELLA = "_qs).Parametro(nome);
    Database *db = GetDatabase();
    const fb::ResultSet rs = db->Seleziona(c);
    if (!rs.ContaRighe())
        return {};
    const Valore &v = rs.valore(0, 0);
    // A binary blob holds the text in the database's own character set.
    if (v.tipo() == Valore::Tipo::Binario && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(v.toBytes());
    return v.toString();
}

void TR_Tabelle::ScriviXML(pugi::xml_node nodo) const
{
    figlio(nodo, "id", m_ID);
    figlio(nodo, "tipoTabella", m_tipoTabella);
    figlio(nodo, "codice", m_CODICE);
    figlio(nodo, "descrizione", m_DESCRIZ);
    figlio(nodo, "visibile", m_VISIBILE);
    figlio(nodo, "codRisA3B09", m_COD_RIS_A3B09);
    for (int i = 0; i < NumeroFlagEsame; ++i)
        figlio(nodo, kElementiFlag[i], m_flag[size_t(i)]);
    figlio(nodo, "radiazioniIonizzanti", m_RadiazioniIonizzanti);
    figlio(nodo, "documentoQUELM", m_DOC_QUELM);
    figlio(nodo, "codRis89_99", m_COD_RIS_89_99);
    figlio(nodo, "esameCodice", m_ESA_COD);
}

// ---------------------------------------------------------------- TRL_Tabelle

TRL_Tabelle::TRL_Tabelle(int tipoTabella, Database *db)
    : TMyRecordListOf(db)
    , m_tipoTabella(tipoTabella)
{
}

bool TRL_Tabelle::Carica(const TFiltroTabelle &filtro, bool unico, const QString &ordine)
{
    SetUltimoErrore({});
    if (m_tipoTabella < 0 || m_tipoTabella >= int(NomiTipiTabella.size())) {
        Svuota();
        SetUltimoErrore(u"Tipo di tabella non previsto: "_qs + QString::number(m_tipoTabella));
        return false;
    }
    const ComandoSql condizione = CondizioneFiltro(filtro, NomeTipoTabella(m_tipoTabella));
    return CaricaRecord<TR_Tabelle>(GeneraSelect(kTabella, condizione, ordine), unico);
}

Esito TRL_Tabelle::ScriviXML(pugi::xml_node nodo)
{
    pugi::xml_node tabelle = nodo.append_child("tabelle");
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Impossibile leggere le tabelle di base."_qs, e.messaggio());
    }
    // One load of every entry by description, then kind by kind: the same order as a
    // load per kind, in one statement.
    TRL_Tabelle tutte(0, db);
    if (!tutte.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs)) {
        if (!tutte.GetUltimoErrore().isEmpty())
            return Esito::fallito(u"Impossibile leggere le tabelle di base."_qs, tutte.GetUltimoErrore());
        return Esito::riuscito();
    }
    std::array<std::vector<const TR_Tabelle *>, std::tuple_size_v<decltype(NomiTipiTabella)>> perTipo;
    for (int i = 0; i < tutte.Conta(); ++i) {
        const TR_Tabelle *r = tutte.Elemento(i);
        if (r->GetTipoTabella() > 0)
            perTipo[size_t(r->GetTipoTabella())].push_back(r);
    }
    for (const auto &righe : perTipo) {
        for (const TR_Tabelle *r : righe)
            r->ScriviXML(tabelle.append_child("tabella"));
    }
    return Esito::riuscito();
}

int TRL_Tabelle::TipoTabellaDaNome(const QString &nome)
{
    static const QHash<QString, int> tipi = [] {
        QHash<QString, int> t;
        for (size_t i = 1; i < NomiTipiTabella.size(); ++i)
            t.insert(QString::fromUtf16(NomiTipiTabella[i]), int(i));
        return t;
    }();
    return tipi.value(nome, 0);
}

} // namespace vorkan::core

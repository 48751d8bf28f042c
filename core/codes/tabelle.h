#pragma once

#include "core/base/codici.h"
#include "core/base/esito.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace pugi {
class xml_node;
}

namespace vorkan::core {

// The exam-module flags of the exam kind, by column and XML element, in the order of the
// exchange's elements (the column table lists them in the order the statements write them).
#define VORKAN_FLAG_ESAME(X)                                                                                           \
    X(TITMUS, "titmus")                                                                                                \
    X(TEST_DROGHE, "testDroghe")                                                                                       \
    X(VISMED_DROGHE, "visMesDroghe")                                                                                   \
    X(VERBPRELLIQBIO, "verbPrelLiqBio")                                                                                \
    X(AUDIT, "audit")                                                                                                  \
    X(AUDITC, "auditC")                                                                                                \
    X(QUEST_DIST_NASALI, "questDistNasali")                                                                            \
    X(ALL3B_TEST_DROGHE, "all3BTestDroghe")                                                                            \
    X(ALL3B_TEST_ALCOL, "all3BTestAlcol")                                                                              \
    X(VISIOTEST, "visiotest")                                                                                          \
    X(QUEST_VDT, "questVDT")                                                                                           \
    X(RACHIDE, "rachide")                                                                                              \
    X(ARTI_SUPERIORI, "artiSuperiori")                                                                                 \
    X(QUEST_AGE, "questAGE")                                                                                           \
    X(VESTIBOLARE, "vestibolare")                                                                                      \
    X(QUELAVNOT, "aueLavNot")                                                                                          \
    X(AUDIO, "audiometria")                                                                                            \
    X(QUEMUSSCH, "queMusSch")                                                                                          \
    X(ECG, "ecg")                                                                                                      \
    X(MATWES, "matriceWest")                                                                                           \
    X(SONNO_OSAS, "sonnoOsas")                                                                                         \
    X(RIE_TRA, "rieTra")                                                                                               \
    X(CECA, "ceca")                                                                                                    \
    X(MON_BIO, "monBio")                                                                                               \
    X(COVID, "covid")                                                                                                  \
    X(COV_TA, "covTA")                                                                                                 \
    X(ESAUS, "esameUrineSangue")

enum class FlagEsame : int {
#define VORKAN_ENUM(colonna, xml) colonna,
    VORKAN_FLAG_ESAME(VORKAN_ENUM)
#undef VORKAN_ENUM
};
inline constexpr int NumeroFlagEsame = int(FlagEsame::ESAUS) + 1;

// One entry of the practice's code tables (TABELLE): a kind, a code unique within the
// kind, a description and a visibility flag; exam entries carry module flags as well.
// A new entry takes its ID and CODICE inside the insert's transaction, and after the
// insert its fields and key entry hold the stored values.
class TR_Tabelle : public RecordConColonne<TR_Tabelle>
{
public:
    static constexpr int LunghezzaDescrizione = 255;
    // The columns after COD_RIS_A3B09 only where the table has them.
    static const TabellaColonne<TR_Tabelle> &Colonne();

    // nullptr is the data module's database.
    TR_Tabelle(TStatoRecord stato, int tipoTabella, Database *db = nullptr);
    TR_Tabelle(TStatoRecord stato, TipoTabella tipo, Database *db = nullptr)
        : TR_Tabelle(stato, int(tipo), db)
    { }
    // For list loaders: the kind comes from the row read.
    TR_Tabelle(TStatoRecord stato, Database *db);

    int GetID() const { return m_ID; }
    void SetID(int id) { m_ID = id; }
    int GetTipoTabella() const { return m_tipoTabella; }
    void SetTipoTabella(int tipo) { m_tipoTabella = tipo; }
    // On a new entry the code is 0 until the insert assigns the kind's next one; a code
    // set before the insert is kept.
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int codice);
    QString GetDESCRIZ() const { return m_DESCRIZ; }
    // Cuts the text to 255 characters.
    void SetDESCRIZ(const QString &descrizione);
    bool GetVISIBILE() const { return m_VISIBILE; }
    void SetVISIBILE(bool visibile) { m_VISIBILE = visibile; }
    int GetCOD_RIS_A3B09() const { return m_COD_RIS_A3B09; }
    void SetCOD_RIS_A3B09(int codice) { m_COD_RIS_A3B09 = codice; }
    bool GetFlag(FlagEsame flag) const { return this->*membriFlag()[size_t(flag)]; }
    void SetFlag(FlagEsame flag, bool valore) { this->*membriFlag()[size_t(flag)] = valore; }
#define VORKAN_ACCESSO(colonna, xml)                                                                                   \
    bool Get##colonna() const { return m_##colonna; }                                                                  \
    void Set##colonna(bool valore) { m_##colonna = valore; }
    VORKAN_FLAG_ESAME(VORKAN_ACCESSO)
#undef VORKAN_ACCESSO
    bool GetRadiazioniIonizzanti() const { return m_RadiazioniIonizzanti; }
    void SetRadiazioniIonizzanti(bool valore) { m_RadiazioniIonizzanti = valore; }
    int GetCOD_RIS_89_99() const { return m_COD_RIS_89_99; }
    void SetCOD_RIS_89_99(int codice) { m_COD_RIS_89_99 = codice; }
    QString GetESA_COD() const { return m_ESA_COD; }
    void SetESA_COD(const QString &codice) { m_ESA_COD = codice; }
    QString GetDOC_QUELM() const { return m_DOC_QUELM; }
    void SetDOC_QUELM(const QString &documento) { m_DOC_QUELM = documento; }

    // The columns in table order, a new entry's ID and code numbered first. Throws
    // fb::Error when the table's columns or the highest key or code cannot be read.
    void RiempiValori(bool mantieniChiave) override;
    // Fills the fields and the key entry from a row; the columns the row lacks keep their
    // values, and the exam flags and texts are read for exam entries only.
    void LeggiRiga(const Riga &riga);
    // Every field of another entry, its kind included (not the key entry).
    void CreaCopia(const TMyRecord &sorgente) override;

    // The kind's highest code, 0 for an empty kind. Throws fb::Error.
    int GetMaxCodice();
    // Loads the entries of this kind that match and copies the first into this record
    // (state unchanged); false, with the record unchanged, when the load fails.
    [[nodiscard]] bool Cerca(const TFiltroTabelle &filtro, bool unico, const QString &ordine);
    // Becomes the entry a list read, as Cerca takes it: its columns and key lines.
    void PrendiVoce(const TR_Tabelle &letta)
    {
        CreaCopia(letta);
        ImpostaChiaviDaColonne();
    }
    // The code of the entry of this kind with that description in any letter case (of
    // several, the one written alike, else the lowest code), inserting a visible one
    // when there is none. Nothing when the kind is not 1 to 79 or the search or the
    // insert fails; the error is then this record's last error. The characters XML 1.0
    // forbids are dropped first; a description left empty gives 0 and touches nothing.
    [[nodiscard]] std::optional<int> CercaOInserisci(const QString &descrizione);
    // The extended description of TABELLE2, empty when there is none. Throws fb::Error.
    QString GetDETTAGLIO();
    // Writes the entry as children of the node, in the exchange's element order.
    void ScriviXML(pugi::xml_node nodo) const;

private:
    using MembroFlag = bool TR_Tabelle::*;
    // The flags' members in FlagEsame order.
    static const std::array<MembroFlag, NumeroFlagEsame> &membriFlag();

    int m_ID = 0;
    int m_tipoTabella = 0;
    int m_CODICE = 0;
    bool m_codiceDaAssegnare = false;
    QString m_DESCRIZ;
    bool m_VISIBILE = false;
    int m_COD_RIS_A3B09 = 0;
#define VORKAN_MEMBRO(colonna, xml) bool m_##colonna = false;
    VORKAN_FLAG_ESAME(VORKAN_MEMBRO)
#undef VORKAN_MEMBRO
    bool m_RadiazioniIonizzanti = false;
    int m_COD_RIS_89_99 = 0;
    QString m_ESA_COD;
    QString m_DOC_QUELM;
};

// The entries of one kind (0: every kind), loaded through a code-table filter.
class TRL_Tabelle : public TMyRecordListOf<TR_Tabelle>
{
public:
    // nullptr is the data module's database.
    explicit TRL_Tabelle(int tipoTabella, Database *db = nullptr);
    explicit TRL_Tabelle(TipoTabella tipo, Database *db = nullptr)
        : TRL_Tabelle(int(tipo), db)
    { }

    int GetTipoTabella() const { return m_tipoTabella; }
    // Loads the matching entries, ordered by the column when one is given; with unico
    // exactly one must match, otherwise at least one. False keeps a query error as the
    // list's last error.
    [[nodiscard]] bool Carica(const TFiltroTabelle &filtro, bool unico, const QString &ordine);
    // The entries of the kinds (1 to 79), visible or not, read in one statement with their
    // kind, code and description only, ordered by the kinds' stored names and then by
    // description; each record takes the kind of its row. True when rows were found;
    // false keeps a query error as the list's last error. The list's own kind is not used.
    [[nodiscard]] bool CaricaTipi(const QList<int> &tipi);
    // The same with every column: each record the whole entry, as Carica reads it.
    [[nodiscard]] bool CaricaTipiInteri(const QList<int> &tipi);
    // The entries of these kinds (1 to 79) and codes, every column, in one statement, as
    // CaricaTipiInteri reads them; a code may have several entries or none. True when rows
    // were found; false keeps a query error as the list's last error.
    [[nodiscard]] bool CaricaVoci(const QList<std::pair<int, int>> &tipiCodici);
    // Adds "tabelle" to the node with one "tabella" per entry of kinds 1 to 79, kind by
    // kind, each kind by description.
    [[nodiscard]] Esito ScriviXML(pugi::xml_node nodo);

    // The kind 1 to 79 with exactly that name (case-sensitive); 0 when none.
    static int TipoTabellaDaNome(const QString &nome);

private:
    bool caricaTipi(const QList<int> &tipi, const QString &colonne);
    // The kind's stored name; empty, the list emptied and the error set, for no such kind.
    QString nomeTipo(int tipo);

    int m_tipoTabella;
};

// The exchange's description of a code-table entry turned into this archive's code of the
// kind (1 to 79), found or inserted as CercaOInserisci does. 0, with no database access,
// for kind 0 or an empty description. nullopt when the search or the insert fails, after
// "Informazione "<description>" non inserita in archivio : " and the reason were appended
// to `log` (no line break), so that a reader can abort. Runs in the caller's unit of work
// on `db` (nullptr: the data module's).
[[nodiscard]] std::optional<int> RicercaInserisciCodiceTabella(int tipoTabella, const QString &descrizione,
                                                               QString &log, Database *db = nullptr);

// The detail text (TABELLE2) of the one company service (or exam) whose description is the
// text, equal or equal in upper case; the text itself when no single entry matches or the
// entry has no detail. nullopt, with the engine's message in errore, when the tables cannot
// be read: a document is not printed with the short text in its place.
std::optional<QString> DescrizioneEstesaServizio(const QString &descrizione, QString &errore,
                                                 Database *db = nullptr);
std::optional<QString> DescrizioneEstesaEsame(const QString &descrizione, QString &errore, Database *db = nullptr);

// The description of the one entry of the kind (1 to 79) with the code, for the exchange's
// writers. Empty, with no database access and nothing logged, for kind or code 0. Empty
// when no entry or several have the code, after "Informazione "<code>" non trovata in
// archivio." was appended to `log` (no line break). nullopt when the table cannot be read,
// with the database's message appended to `log`. `db` nullptr: the data module's.
[[nodiscard]] std::optional<QString> RicercaDescrizioneTabella(int tipoTabella, int codice, QString &log,
                                                               Database *db = nullptr);

} // namespace vorkan::core

#pragma once

#include "core/base/esito.h"
#include "core/codes/tipitabella.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/files/segreti.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The practice-wide settings: the single row of PERSONALIZZAZIONI.
//
// Every column once, in statement order: kind, column, R when the row cannot load
// without it (the columns every supported schema has) or O when it is read only where
// the table has it, and the value the schema upgrade writes when it adds the column.
// Kinds: FLAG "S"/"N" read as on only for "S"; INT and SMALL whole numbers; DEC a
// number of centimetres kept as decimal text; CODICE a letter code 0-2; TESTO a text;
// SEGRETO a portal password, held in clear in memory and stored encrypted.
#define VORKAN_COLONNE_PERSONALIZZAZIONI(X)                                                                           \
    X(FLAG, GESTISCI_IMC, R, false)                                                                                   \
    X(FLAG, DEFAULT_IDONEITA, R, false)                                                                               \
    X(FLAG, MAN_DAT_ULT_VIS, R, false)                                                                                \
    X(FLAG, VIS_MED_PER_IDO_MAN, O, true)                                                                             \
    X(INT, RIS_DEFAULT, R, 0)                                                                                         \
    X(INT, RIS_DEFAULT_AUSP, O, -1)                                                                                   \
    X(INT, GG_PROX_VIS, R, 30)                                                                                        \
    X(FLAG, DUP_DAT_VIS_1T, O, false)                                                                                 \
    X(FLAG, DEF_DAT_TRD, O, true)                                                                                     \
    X(FLAG, DEF_DAT_TRL, O, false)                                                                                    \
    X(FLAG, DEF_TCI_DL, O, false)                                                                                     \
    X(TESTO, DEF_CON_DDL, O, {})                                                                                      \
    X(TESTO, DEF_CON_DIP, O, {})                                                                                      \
    X(FLAG, DEF_RIS_CON, O, false)                                                                                    \
    X(FLAG, LAV_PREC_DESCRIZ, O, false)                                                                               \
    X(FLAG, AP_IN_ESO, O, false)                                                                                      \
    X(FLAG, AIVC_IN_APAF, O, false)                                                                                   \
    X(FLAG, NEW_ESA_OBB, O, false)                                                                                    \
    X(FLAG, VAL_ERG, O, false)                                                                                        \
    X(FLAG, BUPRENORFINA, R, false)                                                                                   \
    X(TESTO, DES_VAL_CON, R, {})                                                                                      \
    X(TESTO, DEFAULT_MEZ_TRA_IDO, R, {})                                                                              \
    X(TESTO, DEF_MSG_ANAM_PAT, R, {})                                                                                 \
    X(FLAG, IS_RSM, R, false)                                                                                         \
    X(FLAG, STAMPA_PROTEZIONI_VUOTE, R, false)                                                                        \
    X(FLAG, DEF_FIN_IDONEITA, R, false)                                                                               \
    X(FLAG, SFONDO_TITOLO, R, false)                                                                                  \
    X(FLAG, NO_PUNTINI, O, false)                                                                                     \
    X(FLAG, IDO_LPN_NES, O, false)                                                                                    \
    X(TESTO, TIT_SOPR, R, {})                                                                                         \
    X(TESTO, TIT_PRO_SAN, R, {})                                                                                      \
    X(DEC, MARG_SUP, R, 1.0)                                                                                          \
    X(DEC, DIS_BOR_INT, R, 0.5)                                                                                       \
    X(FLAG, DEF_STP_COM_STU, O, false)                                                                                \
    X(FLAG, STM_SOPR_PROTOTIPO, O, false)                                                                             \
    X(FLAG, STM_SPIRO_PROTOTIPO, O, false)                                                                            \
    X(FLAG, REL_SAN_GRID, O, true)                                                                                    \
    X(CODICE, TIPO_OFFICE, R, 1)                                                                                      \
    X(CODICE, PDF_MODE, R, 1)                                                                                         \
    X(TESTO, PDFCREATOR, R, u"PDFCreator"_qs)                                                                         \
    X(FLAG, PATH_DIP_IN_AZI, R, false)                                                                                \
    X(FLAG, NOM_FIL_DAT, O, false)                                                                                    \
    X(FLAG, NOM_FIL_STA, O, false)                                                                                    \
    X(FLAG, GEST_DOC_CRY, O, false)                                                                                   \
    X(FLAG, DEL_ORIG, O, false)                                                                                       \
    X(FLAG, FILE_USE, O, true)                                                                                        \
    X(FLAG, NOT_DIP_LIC, O, false)                                                                                    \
    X(TESTO, CAR_MUL_AZI, R, {})                                                                                      \
    X(FLAG, CAR_AZI_ATT, R, false)                                                                                    \
    X(FLAG, NON_CANC_AZI_CON_DIP, R, false)                                                                           \
    X(FLAG, NON_CANC_REP_CON_DIP, R, false)                                                                           \
    X(FLAG, NON_CANC_DIP_CON_VIS, R, false)                                                                           \
    X(INT, APER_SCADENZE, O, -1)                                                                                      \
    X(FLAG, INST_RETE, R, false)                                                                                      \
    X(FLAG, OFFLINE, R, false)                                                                                        \
    X(FLAG, TER_SER, O, false)                                                                                        \
    X(TESTO, LETTERA_BACKUP, R, {})                                                                                   \
    X(FLAG, BACK_SOLO_DOC_AZI, O, false)                                                                              \
    X(FLAG, BCK_BLOCKS, O, false)                                                                                     \
    X(FLAG, BCK_ZIM, O, false)                                                                                        \
    X(FLAG, GES_RITENUTA_ACCONTO, R, false)                                                                           \
    X(INT, NUM_FAT, O, 0)                                                                                             \
    X(SMALL, ANN_FAT, O, 0)                                                                                           \
    X(FLAG, GEST_CASSA_PREV, O, false)                                                                                \
    X(TESTO, PERC_CASSA_PREV, O, {})                                                                                  \
    X(TESTO, PREV_DES_1_STAR, O, {})                                                                                  \
    X(TESTO, PREV_DES_2_STAR, O, {})                                                                                  \
    X(FLAG, GEST_SPIRO2000, R, false)                                                                                 \
    X(TESTO, PATH_SPIRO2000, R, {})                                                                                   \
    X(INT, SESSOM_SPIRO2000, R, 1)                                                                                    \
    X(INT, SESSOF_SPIRO2000, R, 0)                                                                                    \
    X(TESTO, SPIRO2000_PDF, O, {})                                                                                    \
    X(FLAG, GEST_WINSPIROPRO, R, false)                                                                               \
    X(TESTO, WINSPIROPRO_PDF, O, {})                                                                                  \
    X(FLAG, GES_MIRSPIRO, O, false)                                                                                   \
    X(FLAG, MIRSPIRO_PDF, O, false)                                                                                   \
    X(FLAG, GEST_COSMED, O, false)                                                                                    \
    X(TESTO, PATH_COSMED, O, {})                                                                                      \
    X(FLAG, PDF_COSMED, O, true)                                                                                      \
    X(FLAG, GES_AUDIOMETRIA, R, false)                                                                                \
    X(FLAG, GEST_AUDIOCONSOLE, R, false)                                                                              \
    X(TESTO, PATH_AUDIOCONSOLE_APPL, R, {})                                                                           \
    X(TESTO, PATH_AUDIOCONSOLE_XML, R, {})                                                                            \
    X(TESTO, PATH_AUDIOCONSOLE_DB, R, {})                                                                             \
    X(TESTO, AUDIOCONSOLE_PDF, O, {})                                                                                 \
    X(FLAG, GEST_DAISY, O, false)                                                                                     \
    X(TESTO, DAISY_PDF, O, {})                                                                                        \
    X(FLAG, GEST_MAESTRO, O, false)                                                                                   \
    X(TESTO, MAESTRO_EXE, O, {})                                                                                      \
    X(TESTO, MAESTRO_TYPE, O, {})                                                                                     \
    X(INT, MAESTRO_VERS, O, 0)                                                                                        \
    X(INT, MAESTRO_SUBVERS, O, 0)                                                                                     \
    X(FLAG, GEST_TOUCHECG, O, false)                                                                                  \
    X(TESTO, PATH_TOUCHECG_APPLICATION, O, {})                                                                        \
    X(TESTO, PATH_TOUCHECG_PATIENT_GDT, O, {})                                                                        \
    X(TESTO, PATH_TOUCHECG_EXAM_PDF, O, {})                                                                           \
    X(FLAG, GEST_EDANECG, O, false)                                                                                   \
    X(TESTO, PATH_EDANECG_FILE_GDT_DIP, O, {})                                                                        \
    X(TESTO, PATH_EDANECG_PATH_PDF, O, {})                                                                            \
    X(TESTO, PATH_TOUCHECG_PDF_REGEX, O, {})                                                                          \
    X(FLAG, GES_DIA_READER, O, false)                                                                                 \
    X(TESTO, DIA_PATH_INSTALL, O, {})                                                                                 \
    X(TESTO, DIA_PATH_EXPORT, O, {})                                                                                  \
    X(FLAG, DIA_PDF, O, false)                                                                                        \
    X(FLAG, GEST_MDS, O, false)                                                                                       \
    X(TESTO, PATH_MDS, O, {})                                                                                         \
    X(TESTO, REP_STX, O, {})                                                                                          \
    X(TESTO, VER_STX, O, {})                                                                                          \
    X(FLAG, GEST_DXL, O, false)                                                                                       \
    X(TESTO, PATH_DB_DXL, O, {})                                                                                      \
    X(TESTO, PATH_REF_DXL, O, {})                                                                                     \
    X(TESTO, NOM_UTE_DXL, O, {})                                                                                      \
    X(FLAG, GES_DIANA, O, false)                                                                                      \
    X(TESTO, DIANA_PATH_INSTALL, O, {})                                                                               \
    X(TESTO, PATH_ALL_SURESTEP, O, {})                                                                                \
    X(FLAG, GEST_FEA_SMART, O, false)                                                                                 \
    X(TESTO, PATH_FEA_SMART, O, {})                                                                                   \
    X(FLAG, FIR_WAC, O, false)                                                                                        \
    X(FLAG, FIR_WAW, O, false)                                                                                        \
    X(FLAG, GEST_FEA_SIGNPRO, O, false)                                                                               \
    X(TESTO, PATH_FEA_SIGNPRO, O, {})                                                                                 \
    X(TESTO, PATH_WACOM_TER_SER, O, {})                                                                               \
    X(FLAG, GES_FIRMACERTA, O, false)                                                                                 \
    X(TESTO, PAT_FIRMACERTA, O, {})                                                                                   \
    X(TESTO, FIRMACERTA_CERT, O, {})                                                                                  \
    X(TESTO, FIRMACERTA_PEM, O, {})                                                                                   \
    X(TESTO, SCANNER_NAME, O, {})                                                                                     \
    X(SMALL, SCANNER_DPIX, O, 0)                                                                                      \
    X(SMALL, SCANNER_DPIY, O, 0)                                                                                      \
    X(FLAG, SCANNER_DIALOG, O, true)                                                                                  \
    X(FLAG, GEST_TESSAN, O, false)                                                                                    \
    X(TESTO, PAT_LAB_ANA, O, {})                                                                                      \
    X(TESTO, POR_URL, O, {})                                                                                          \
    X(TESTO, POR_PAT, O, {})                                                                                          \
    X(TESTO, POR_USR, O, {})                                                                                          \
    X(SEGRETO, POR_PSW, O, {})                                                                                        \
    X(TESTO, POR_IDU, O, {})                                                                                          \
    X(TESTO, POR_CAR, O, {})                                                                                          \
    X(TESTO, POR_SFT, O, {})                                                                                          \
    X(TESTO, POR_UFT, O, {})                                                                                          \
    X(SEGRETO, POR_PFT, O, {})                                                                                        \
    X(TESTO, POR_CFT, O, {})

#define VORKAN_PERS_TIPO_FLAG bool
#define VORKAN_PERS_TIPO_INT int
#define VORKAN_PERS_TIPO_SMALL qint16
#define VORKAN_PERS_TIPO_DEC double
#define VORKAN_PERS_TIPO_CODICE int
#define VORKAN_PERS_TIPO_TESTO QString
#define VORKAN_PERS_TIPO_SEGRETO QString

namespace vorkan::records {

inline constexpr int NumeroColonnePersonalizzazioni = 142;

// The start ends with this when the table holds two or more rows.
extern const QString MessaggioPersonalizzazioniNonUnivoche;
// Told to the administrator at the start that found no row and inserted the default one.
extern const QString MessaggioPersonalizzazioniCreate;

class TR_Personalizzazioni : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"PERSONALIZZAZIONI";

    // No key and no generator: an update rewrites the row. All members start off, 0 or
    // empty. nullptr is the data module's database.
    explicit TR_Personalizzazioni(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Personalizzazioni() override;

#define VORKAN_ACCESSO(tipo, colonna, richiesta, iniziale)                                                            \
    VORKAN_PERS_TIPO_##tipo Get##colonna() const { return m_##colonna; }                                              \
    void Set##colonna(const VORKAN_PERS_TIPO_##tipo &valore) { m_##colonna = valore; }
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_ACCESSO)
#undef VORKAN_ACCESSO

    // The owned RISULTATI entries for RIS_DEFAULT and RIS_DEFAULT_AUSP, reloaded by the
    // current code on every call; when no entry has the code the object keeps what it
    // held (empty at first). The same object every time; the record frees it.
    core::TR_Risultati *GetRisultatoDefault();
    core::TR_Risultati *GetRisultatoDefaultAudioSpiro();

    // Every column but the portal passwords, by name, as the statements write it: flags
    // "S"/"N", numbers in decimal, decimals as 1 or 0,5, letter codes, texts as they are.
    QHash<QString, QString> ValoriComeTesto() const;

    // The members take the values the schema upgrade gives a column it adds.
    void ImpostaValoriIniziali();

    // One line per column the table has. A changed portal password is encrypted with
    // the installation's key; an unchanged one that is already encrypted is left out.
    // Throws fb::Error when a changed password cannot be encrypted or does not fit its
    // column, and when the table's columns cannot be read.
    void RiempiValori(bool mantieniChiave) override;
    core::ComandoSql GeneraInsert(bool mantieniChiave) override;
    // Fills the members from a row. Throws fb::Error when a required column is missing.
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

    // Saves the settings window's edit: on a loaded row an UPDATE of only the columns
    // that differ from the loaded values and that the table has (a portal password kept
    // in an older form is encrypted as well), which must touch exactly one row; on a new
    // record the INSERT. False with the last error when it fails, rolled back.
    bool SalvaModifiche();
    // Takes the next invoice number in one statement: NUM_FAT + 1 stored and returned,
    // and kept in this record. Nothing, with the last error, when it fails.
    std::optional<int> IncrementaNUM_FAT();

private:
    // The columns' values in statement order, the passwords in clear: for comparing.
    std::vector<core::Valore> valoriInChiaro() const;
    core::Segreto &segreto(const QString &colonna);
    // The value to write for a password, or nothing when it is to be left as stored; a
    // value is remembered until segretiSalvati takes it as stored.
    std::optional<core::Valore> valoreSegreto(const QString &colonna, const QString &inChiaro);
    void leggiSegreto(const QString &colonna, const QString &memorizzato, QString &inChiaro);
    void segretiSalvati();
    // Runs a write in its own transaction; it must touch exactly the one row.
    std::optional<core::RisultatoComando> scriviRigaUnica(const core::ComandoSql &comando);
    core::TR_Risultati *cercaRisultato(std::unique_ptr<core::TR_Risultati> &voce, int codice);

#define VORKAN_MEMBRO(tipo, colonna, richiesta, iniziale) VORKAN_PERS_TIPO_##tipo m_##colonna{};
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_MEMBRO)
#undef VORKAN_MEMBRO

    core::Segreto m_segretoPOR_PSW;
    core::Segreto m_segretoPOR_PFT;
    // What the statement being built writes for each password, by column.
    QHash<QString, core::Segreto> m_segretiInScrittura;
    // The values as loaded or last saved by SalvaModifiche; empty on a new record.
    std::vector<core::Valore> m_letti;
    std::unique_ptr<core::TR_Risultati> m_risultatoDefault;
    std::unique_ptr<core::TR_Risultati> m_risultatoDefaultAudioSpiro;
};

class TRL_Personalizzazioni : public core::TMyRecordListOf<TR_Personalizzazioni>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // "SELECT * FROM PERSONALIZZAZIONI": true only when the table holds exactly one row,
    // which the list then holds in state tstrUpdate. False with an empty list otherwise,
    // also on a query error or a missing required column (the error as last error).
    bool Carica();
    // Rows the last load found (0 as well when the query failed).
    int RigheTrovate() const { return m_righe; }

private:
    int m_righe = 0;
};

// A freshly loaded settings record owned by the caller; nullptr when the table does not
// hold exactly one row or cannot be read. nullptr is the data module's database.
std::unique_ptr<TR_Personalizzazioni> CaricaPersonalizzazioni(core::Database *db = nullptr);

// OFFLINE of the settings row, read afresh: true on the portable copy. False when the
// table does not hold exactly one row or cannot be read.
bool IsInstallazioneOffline(core::Database *db = nullptr);

// The settings row loaded at start-up, kept for the whole run; nullptr before that.
extern std::unique_ptr<TR_Personalizzazioni> PersonalizzazioniCorrenti;

// Inserts the settings row with the initial values of its columns.
core::Esito InserisciPersonalizzazioniPredefinite(core::Database *db = nullptr);

// The start's load of PersonalizzazioniCorrenti. With no row the default row is
// inserted and `avviso` gets the message for the administrator (empty otherwise); with
// two or more rows, or when the row cannot be read, it fails and the start must end.
core::Esito AvviaPersonalizzazioni(core::Database *db, QString *avviso);

} // namespace vorkan::records

#pragma once

#include "core/base/esito.h"
#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/base/personalizzazionistudio.h"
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
// the table has it, and the stored value a new row starts with, which the schema
// upgrade also writes when it adds the column ({}: none, the member stays off, 0 or
// empty). This one list makes the members, their accessors and the column table.
// Kinds: FLAG "S"/"N" read as on only for "S"; INT and SMALL whole numbers (SMALL a
// 16-bit accessor); DEC a number of centimetres kept as decimal text; CODICE a letter
// code 0-2 read by its first character; TESTO a text; MEMO a text blob; SEGRETO a
// portal password, held in clear in memory and stored encrypted.
#define VORKAN_COLONNE_PERSONALIZZAZIONI(X)                                                                            \
    X(FLAG, GESTISCI_IMC, R, {})                                                                                       \
    X(FLAG, DEFAULT_IDONEITA, R, {})                                                                                   \
    X(FLAG, MAN_DAT_ULT_VIS, R, {})                                                                                    \
    X(FLAG, VIS_MED_PER_IDO_MAN, O, {u"S"})                                                                            \
    X(INT, RIS_DEFAULT, R, {})                                                                                         \
    X(INT, RIS_DEFAULT_AUSP, O, {-1})                                                                                  \
    X(INT, GG_PROX_VIS, R, {30})                                                                                       \
    X(FLAG, DUP_DAT_VIS_1T, O, {u"N"})                                                                                 \
    X(FLAG, DEF_DAT_TRD, O, {u"S"})                                                                                    \
    X(FLAG, DEF_DAT_TRL, O, {u"N"})                                                                                    \
    X(FLAG, DEF_TCI_DL, O, {u"N"})                                                                                     \
    X(TESTO, DEF_CON_DDL, O, {})                                                                                       \
    X(TESTO, DEF_CON_DIP, O, {})                                                                                       \
    X(FLAG, DEF_RIS_CON, O, {u"N"})                                                                                    \
    X(FLAG, LAV_PREC_DESCRIZ, O, {u"N"})                                                                               \
    X(FLAG, AP_IN_ESO, O, {u"N"})                                                                                      \
    X(FLAG, AIVC_IN_APAF, O, {u"N"})                                                                                   \
    X(FLAG, NEW_ESA_OBB, O, {u"N"})                                                                                    \
    X(FLAG, VAL_ERG, O, {u"N"})                                                                                        \
    X(FLAG, BUPRENORFINA, R, {u"N"})                                                                                   \
    X(TESTO, DES_VAL_CON, R, {})                                                                                       \
    X(TESTO, DEFAULT_MEZ_TRA_IDO, R, {})                                                                               \
    X(TESTO, DEF_MSG_ANAM_PAT, R, {})                                                                                  \
    X(FLAG, IS_RSM, R, {})                                                                                             \
    X(FLAG, STAMPA_PROTEZIONI_VUOTE, R, {})                                                                            \
    X(FLAG, DEF_FIN_IDONEITA, R, {})                                                                                   \
    X(FLAG, SFONDO_TITOLO, R, {})                                                                                      \
    X(FLAG, NO_PUNTINI, O, {u"N"})                                                                                     \
    X(FLAG, IDO_LPN_NES, O, {u"N"})                                                                                    \
    X(TESTO, TIT_SOPR, R, {})                                                                                          \
    X(TESTO, TIT_PRO_SAN, R, {})                                                                                       \
    X(DEC, MARG_SUP, R, {u"1,00"})                                                                                     \
    X(DEC, DIS_BOR_INT, R, {u"0,50"})                                                                                  \
    X(FLAG, DEF_STP_COM_STU, O, {u"N"})                                                                                \
    X(FLAG, STM_SOPR_PROTOTIPO, O, {u"N"})                                                                             \
    X(FLAG, STM_SPIRO_PROTOTIPO, O, {u"N"})                                                                            \
    X(FLAG, REL_SAN_GRID, O, {u"S"})                                                                                   \
    X(CODICE, TIPO_OFFICE, R, {u"M"})                                                                                  \
    X(CODICE, PDF_MODE, R, {u"W"})                                                                                     \
    X(TESTO, PDFCREATOR, R, {u"PDFCreator"})                                                                           \
    X(FLAG, PATH_DIP_IN_AZI, R, {})                                                                                    \
    X(FLAG, NOM_FIL_DAT, O, {u"N"})                                                                                    \
    X(FLAG, NOM_FIL_STA, O, {u"N"})                                                                                    \
    X(FLAG, GEST_DOC_CRY, O, {u"N"})                                                                                   \
    X(FLAG, DEL_ORIG, O, {u"N"})                                                                                       \
    X(FLAG, FILE_USE, O, {u"S"})                                                                                       \
    X(FLAG, NOT_DIP_LIC, O, {})                                                                                        \
    X(TESTO, CAR_MUL_AZI, R, {u""})                                                                                    \
    X(FLAG, CAR_AZI_ATT, R, {u"N"})                                                                                    \
    X(FLAG, NON_CANC_AZI_CON_DIP, R, {})                                                                               \
    X(FLAG, NON_CANC_REP_CON_DIP, R, {})                                                                               \
    X(FLAG, NON_CANC_DIP_CON_VIS, R, {})                                                                               \
    X(INT, APER_SCADENZE, O, {-1})                                                                                     \
    X(FLAG, INST_RETE, R, {})                                                                                          \
    X(FLAG, OFFLINE, R, {u"N"})                                                                                        \
    X(FLAG, TER_SER, O, {u"N"})                                                                                        \
    X(TESTO, LETTERA_BACKUP, R, {})                                                                                    \
    X(FLAG, BACK_SOLO_DOC_AZI, O, {u"N"})                                                                              \
    X(FLAG, BCK_BLOCKS, O, {u"N"})                                                                                     \
    X(FLAG, BCK_ZIM, O, {u"N"})                                                                                        \
    X(FLAG, GES_RITENUTA_ACCONTO, R, {})                                                                               \
    X(INT, NUM_FAT, O, {0})                                                                                            \
    X(SMALL, ANN_FAT, O, {0})                                                                                          \
    X(FLAG, GEST_CASSA_PREV, O, {u""})                                                                                 \
    X(TESTO, PERC_CASSA_PREV, O, {})                                                                                   \
    X(MEMO, PREV_DES_1_STAR, O, {u""})                                                                                 \
    X(MEMO, PREV_DES_2_STAR, O, {u""})                                                                                 \
    X(FLAG, GEST_SPIRO2000, R, {u""})                                                                                  \
    X(TESTO, PATH_SPIRO2000, R, {u""})                                                                                 \
    X(INT, SESSOM_SPIRO2000, R, {1})                                                                                   \
    X(INT, SESSOF_SPIRO2000, R, {0})                                                                                   \
    X(TESTO, SPIRO2000_PDF, O, {})                                                                                     \
    X(FLAG, GEST_WINSPIROPRO, R, {u""})                                                                                \
    X(TESTO, WINSPIROPRO_PDF, O, {})                                                                                   \
    X(FLAG, GES_MIRSPIRO, O, {u"N"})                                                                                   \
    X(FLAG, MIRSPIRO_PDF, O, {u"N"})                                                                                   \
    X(FLAG, GEST_COSMED, O, {u""})                                                                                     \
    X(TESTO, PATH_COSMED, O, {u""})                                                                                    \
    X(FLAG, PDF_COSMED, O, {u"S"})                                                                                     \
    X(FLAG, GES_AUDIOMETRIA, R, {})                                                                                    \
    X(FLAG, GEST_AUDIOCONSOLE, R, {u""})                                                                               \
    X(TESTO, PATH_AUDIOCONSOLE_APPL, R, {u""})                                                                         \
    X(TESTO, PATH_AUDIOCONSOLE_XML, R, {u""})                                                                          \
    X(TESTO, PATH_AUDIOCONSOLE_DB, R, {u""})                                                                           \
    X(TESTO, AUDIOCONSOLE_PDF, O, {})                                                                                  \
    X(FLAG, GEST_DAISY, O, {u""})                                                                                      \
    X(TESTO, DAISY_PDF, O, {})                                                                                         \
    X(FLAG, GEST_MAESTRO, O, {u""})                                                                                    \
    X(TESTO, MAESTRO_EXE, O, {})                                                                                       \
    X(TESTO, MAESTRO_TYPE, O, {})                                                                                      \
    X(INT, MAESTRO_VERS, O, {0})                                                                                       \
    X(INT, MAESTRO_SUBVERS, O, {0})                                                                                    \
    X(FLAG, GEST_TOUCHECG, O, {u""})                                                                                   \
    X(TESTO, PATH_TOUCHECG_APPLICATION, O, {})                                                                         \
    X(TESTO, PATH_TOUCHECG_PATIENT_GDT, O, {})                                                                         \
    X(TESTO, PATH_TOUCHECG_EXAM_PDF, O, {})                                                                            \
    X(FLAG, GEST_EDANECG, O, {u""})                                                                                    \
    X(TESTO, PATH_EDANECG_FILE_GDT_DIP, O, {})                                                                         \
    X(TESTO, PATH_EDANECG_PATH_PDF, O, {})                                                                             \
    X(TESTO, PATH_TOUCHECG_PDF_REGEX, O, {})                                                                           \
    X(FLAG, GES_DIA_READER, O, {u"N"})                                                                                 \
    X(TESTO, DIA_PATH_INSTALL, O, {u""})                                                                               \
    X(TESTO, DIA_PATH_EXPORT, O, {u""})                                                                                \
    X(FLAG, DIA_PDF, O, {u"N"})                                                                                        \
    X(FLAG, GEST_MDS, O, {u"N"})                                                                                       \
    X(TESTO, PATH_MDS, O, {})                                                                                          \
    X(TESTO, REP_STX, O, {})                                                                                           \
    X(TESTO, VER_STX, O, {})                                                                                           \
    X(FLAG, GEST_DXL, O, {u"N"})                                                                                       \
    X(TESTO, PATH_DB_DXL, O, {})                                                                                       \
    X(TESTO, PATH_REF_DXL, O, {})                                                                                      \
    X(TESTO, NOM_UTE_DXL, O, {})                                                                                       \
    X(FLAG, GES_DIANA, O, {u"N"})                                                                                      \
    X(TESTO, DIANA_PATH_INSTALL, O, {u""})                                                                             \
    X(TESTO, PATH_ALL_SURESTEP, O, {})                                                                                 \
    X(FLAG, GEST_FEA_SMART, O, {u"N"})                                                                                 \
    X(TESTO, PATH_FEA_SMART, O, {})                                                                                    \
    X(FLAG, FIR_WAC, O, {u"N"})                                                                                        \
    X(FLAG, FIR_WAW, O, {u"N"})                                                                                        \
    X(FLAG, GEST_FEA_SIGNPRO, O, {u"N"})                                                                               \
    X(TESTO, PATH_FEA_SIGNPRO, O, {})                                                                                  \
    X(TESTO, PATH_WACOM_TER_SER, O, {u""})                                                                             \
    X(FLAG, GES_FIRMACERTA, O, {u"N"})                                                                                 \
    X(TESTO, PAT_FIRMACERTA, O, {u""})                                                                                 \
    X(TESTO, FIRMACERTA_CERT, O, {u""})                                                                                \
    X(TESTO, FIRMACERTA_PEM, O, {u""})                                                                                 \
    X(TESTO, SCANNER_NAME, O, {})                                                                                      \
    X(SMALL, SCANNER_DPIX, O, {})                                                                                      \
    X(SMALL, SCANNER_DPIY, O, {})                                                                                      \
    X(FLAG, SCANNER_DIALOG, O, {u"S"})                                                                                 \
    X(FLAG, GEST_TESSAN, O, {u"N"})                                                                                    \
    X(TESTO, PAT_LAB_ANA, O, {u""})                                                                                    \
    X(TESTO, POR_URL, O, {})                                                                                           \
    X(TESTO, POR_PAT, O, {})                                                                                           \
    X(TESTO, POR_USR, O, {})                                                                                           \
    X(SEGRETO, POR_PSW, O, {})                                                                                         \
    X(TESTO, POR_IDU, O, {})                                                                                           \
    X(TESTO, POR_CAR, O, {})                                                                                           \
    X(TESTO, POR_SFT, O, {})                                                                                           \
    X(TESTO, POR_UFT, O, {})                                                                                           \
    X(SEGRETO, POR_PFT, O, {})                                                                                         \
    X(TESTO, POR_CFT, O, {})

// The accessors' type of each kind.
#define VORKAN_PERS_TIPO_FLAG bool
#define VORKAN_PERS_TIPO_INT int
#define VORKAN_PERS_TIPO_SMALL qint16
#define VORKAN_PERS_TIPO_DEC double
#define VORKAN_PERS_TIPO_CODICE int
#define VORKAN_PERS_TIPO_TESTO QString
#define VORKAN_PERS_TIPO_MEMO QString
#define VORKAN_PERS_TIPO_SEGRETO QString
// The member's type of each kind, as the column table holds it.
#define VORKAN_PERS_MEMBRO_FLAG bool
#define VORKAN_PERS_MEMBRO_INT int
#define VORKAN_PERS_MEMBRO_SMALL int
#define VORKAN_PERS_MEMBRO_DEC double
#define VORKAN_PERS_MEMBRO_CODICE int
#define VORKAN_PERS_MEMBRO_TESTO QString
#define VORKAN_PERS_MEMBRO_MEMO QString
#define VORKAN_PERS_MEMBRO_SEGRETO QString

namespace vorkan::records {

inline constexpr int NumeroColonnePersonalizzazioni = 142;

// The start ends with this when the table holds two or more rows.
extern const QString MessaggioPersonalizzazioniNonUnivoche;
// Told to the administrator at the start that found no row and inserted the default one.
extern const QString MessaggioPersonalizzazioniCreate;

class TR_Personalizzazioni : public core::RecordConColonne<TR_Personalizzazioni>
{
public:
    static constexpr auto Tabella = u"PERSONALIZZAZIONI";
    // Every column of the list above, in its order.
    static const core::TabellaColonne<TR_Personalizzazioni> &Colonne();

    // No key and no generator: an update rewrites the row. All members start off, 0 or
    // empty. nullptr is the data module's database.
    explicit TR_Personalizzazioni(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Personalizzazioni() override;

#define VORKAN_ACCESSO(tipo, colonna, richiesta, iniziale)                                                             \
    VORKAN_PERS_TIPO_##tipo Get##colonna() const { return VORKAN_PERS_TIPO_##tipo(m_##colonna); }                      \
    void Set##colonna(const VORKAN_PERS_TIPO_##tipo &valore) { m_##colonna = valore; }
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_ACCESSO)
#undef VORKAN_ACCESSO

    // The portal values kept complemented (POR_URL, POR_PAT, POR_IDU, POR_CAR, POR_SFT,
    // POR_UFT, POR_CFT) in the clear, for the settings window and the portal clients; the
    // plain accessors above give and take the stored form.
#define VORKAN_PORTALE_IN_CHIARO(X) X(POR_URL) X(POR_PAT) X(POR_IDU) X(POR_CAR) X(POR_SFT) X(POR_UFT) X(POR_CFT)
#define VORKAN_ACCESSO_IN_CHIARO(colonna)                                                                              \
    QString Get##colonna##InChiaro() const;                                                                            \
    void Set##colonna##InChiaro(const QString &valore);
    VORKAN_PORTALE_IN_CHIARO(VORKAN_ACCESSO_IN_CHIARO)
#undef VORKAN_ACCESSO_IN_CHIARO

    // The owned RISULTATI entries for RIS_DEFAULT and RIS_DEFAULT_AUSP, reloaded by the
    // current code on every call; when no entry has the code, or the search fails (logged),
    // the object keeps what it held (empty at first). The same object every time; the
    // record frees it. A cache, so the loaded row, which is read-only, can fill it.
    core::TR_Risultati *GetRisultatoDefault() const;
    core::TR_Risultati *GetRisultatoDefaultAudioSpiro() const;

    // Every column but the portal passwords, by name, as the statements write it: flags
    // "S"/"N", numbers in decimal, decimals as 1 or 0,5, letter codes, texts as they are.
    QHash<QString, QString> ValoriComeTesto() const;

    // The columns with a starting value take it (the values the schema upgrade gives a
    // column it adds); the others keep theirs.
    using RecordConColonne::ImpostaValoriIniziali;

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
    [[nodiscard]] bool SalvaModifiche();
    // Takes the next invoice number in one statement: NUM_FAT + 1 stored and returned,
    // and kept in this record. Nothing, with the last error, when it fails.
    [[nodiscard]] std::optional<int> IncrementaNUM_FAT();

    // A portal password stored with another installation's key and not typed again since.
    bool IsPOR_PSWIlleggibile() const { return m_segretoPOR_PSW.IsIlleggibile() && !m_segretoPOR_PSW.IsCambiato(m_POR_PSW); }
    bool IsPOR_PFTIlleggibile() const { return m_segretoPOR_PFT.IsIlleggibile() && !m_segretoPOR_PFT.IsCambiato(m_POR_PFT); }

private:
    struct Password;
    // The portal password kept in that column; nullptr for any other column.
    static const Password *password(const QString &colonna);

    // The columns' values in table order, the passwords in clear: for comparing.
    std::vector<core::Valore> valoriInChiaro() const;
    // The lines a statement writes, in table order, for the columns the table has; with
    // `letti`, only those whose value differs from it. A password goes encrypted, or is
    // left out where the stored text can stay; the texts written are remembered until
    // segretiSalvati takes them as stored. Throws fb::Error as RiempiValori says.
    ListaCampi righeDaScrivere(const std::vector<core::Valore> *letti);
    // The value to write for a password, or nothing when it is to be left as stored.
    std::optional<core::Valore> valoreSegreto(const Password &password);
    void segretiSalvati();
    // Runs a write in its own transaction; it must touch exactly the one row.
    std::optional<core::RisultatoComando> scriviRigaUnica(const core::ComandoSql &comando);
    core::TR_Risultati *cercaRisultato(std::unique_ptr<core::TR_Risultati> &voce, int codice) const;
    // The failure as last error, logged under what failed.
    void fallito(const char *cosa, const QString &errore);

#define VORKAN_MEMBRO(tipo, colonna, richiesta, iniziale) VORKAN_PERS_MEMBRO_##tipo m_##colonna{};
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_MEMBRO)
#undef VORKAN_MEMBRO

    // The portal passwords as stored.
    core::Segreto m_segretoPOR_PSW;
    core::Segreto m_segretoPOR_PFT;
    // What the statement being built writes for each password, by column.
    QHash<QString, core::Segreto> m_segretiInScrittura;
    // The values as loaded or last saved by SalvaModifiche; empty on a new record.
    std::vector<core::Valore> m_letti;
    mutable std::unique_ptr<core::TR_Risultati> m_risultatoDefault;
    mutable std::unique_ptr<core::TR_Risultati> m_risultatoDefaultAudioSpiro;
};

class TRL_Personalizzazioni : public core::TMyRecordListOf<TR_Personalizzazioni>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // "SELECT * FROM PERSONALIZZAZIONI": true only when the table holds exactly one row,
    // which the list then holds in state tstrUpdate. False with an empty list otherwise,
    // also on a query error or a missing required column (the error as last error, logged).
    [[nodiscard]] bool Carica();
    // Rows the last load found (0 as well when the query failed).
    int RigheTrovate() const { return m_righe; }

private:
    int m_righe = 0;
};

// A freshly loaded settings record owned by the caller; nullptr when the table does not
// hold exactly one row or cannot be read (logged). nullptr is the data module's database.
[[nodiscard]] std::unique_ptr<TR_Personalizzazioni> CaricaPersonalizzazioni(core::Database *db = nullptr);

// OFFLINE of the settings row, read afresh: true on the portable copy. False when the
// table does not hold exactly one row or cannot be read.
[[nodiscard]] bool IsInstallazioneOffline(core::Database *db = nullptr);
// The same for a caller that must not take a failed read for "no": nothing, with the
// database's message in `errore` (logged), when the table cannot be read.
[[nodiscard]] std::optional<bool> CaricaInstallazioneOffline(core::Database *db, QString &errore);

// The settings row loaded at start-up, kept for the whole run; nullptr before that. For the
// routines that take the row whole; one column is read through PersonalizzazioneCorrente.
[[nodiscard]] const TR_Personalizzazioni *PersonalizzazioniCaricate();
// Makes the row given the loaded one (nullptr: none) and tells the installed settings
// interface's listeners.
void SostituisciPersonalizzazioniCorrenti(std::unique_ptr<TR_Personalizzazioni> nuove);
// That column of the loaded row as it is now: off, 0 or empty while no row is loaded. The
// folders above the settings record read the practice settings this way.
template<typename T> T PersonalizzazioneCorrente(T (TR_Personalizzazioni::*leggi)() const)
{
    const TR_Personalizzazioni *p = PersonalizzazioniCaricate();
    return p ? (p->*leggi)() : T();
}

// The settings the folders below read, over the loaded row as it is at each
// call: off and empty while it holds no row.
class PersonalizzazioniCorrentiStudio final : public core::PersonalizzazioniStudio
{
public:
    bool GetGEST_DOC_CRY() const override { return Leggi(&TR_Personalizzazioni::GetGEST_DOC_CRY); }
    bool GetDEL_ORIG() const override { return Leggi(&TR_Personalizzazioni::GetDEL_ORIG); }
    bool GetNOM_FIL_DAT() const override { return Leggi(&TR_Personalizzazioni::GetNOM_FIL_DAT); }
    bool GetNOM_FIL_STA() const override { return Leggi(&TR_Personalizzazioni::GetNOM_FIL_STA); }
    bool GetPATH_DIP_IN_AZI() const override { return Leggi(&TR_Personalizzazioni::GetPATH_DIP_IN_AZI); }
    bool GetDEF_STP_COM_STU() const override { return Leggi(&TR_Personalizzazioni::GetDEF_STP_COM_STU); }
    bool GetFILE_USE() const override { return Leggi(&TR_Personalizzazioni::GetFILE_USE); }
    bool GetOFFLINE() const override { return Leggi(&TR_Personalizzazioni::GetOFFLINE); }
    bool GetIS_RSM() const override { return Leggi(&TR_Personalizzazioni::GetIS_RSM); }
    bool GetSTM_SPIRO_PROTOTIPO() const override { return Leggi(&TR_Personalizzazioni::GetSTM_SPIRO_PROTOTIPO); }
    bool GetBUPRENORFINA() const override { return Leggi(&TR_Personalizzazioni::GetBUPRENORFINA); }
    int GetTIPO_OFFICE() const override { return Leggi(&TR_Personalizzazioni::GetTIPO_OFFICE); }
    QString GetCAR_MUL_AZI() const override { return Leggi(&TR_Personalizzazioni::GetCAR_MUL_AZI); }
    QString GetTIT_SOPR() const override { return Leggi(&TR_Personalizzazioni::GetTIT_SOPR); }
    QString GetTIT_PRO_SAN() const override { return Leggi(&TR_Personalizzazioni::GetTIT_PRO_SAN); }
    QString GetLETTERA_BACKUP() const override { return Leggi(&TR_Personalizzazioni::GetLETTERA_BACKUP); }
    QString GetPATH_WACOM_TER_SER() const override { return Leggi(&TR_Personalizzazioni::GetPATH_WACOM_TER_SER); }

private:
    template<typename T> static T Leggi(T (TR_Personalizzazioni::*leggi)() const)
    {
        return PersonalizzazioneCorrente(leggi);
    }
};

// Inserts the settings row with the initial values of its columns.
core::Esito InserisciPersonalizzazioniPredefinite(core::Database *db = nullptr);

// The start's load of the settings row. With no row the default row is
// inserted and `avviso` gets the message for the administrator (empty otherwise); with
// two or more rows, or when the row cannot be read, it fails and the start must end.
core::Esito AvviaPersonalizzazioni(core::Database *db, QString *avviso);

} // namespace vorkan::records

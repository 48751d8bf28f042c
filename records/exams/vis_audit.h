#pragma once

// The AUDIT alcohol screening of a visit (VIS_AUDIT), for the full questionnaire and its
// short form AUDIT-C alike: the ten answers, five clinical signs and the GGT level (each
// the number of the chosen answer, 0 not answered) and notes; the two scores are
// computed, never stored. Printed as documents 29 (AUDIT), 30 (AUDIT-C) and within 74.

#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Audit : public TR_EsameVisita<TR_Vis_Audit>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_AUDIT";
    // COD_VIS, COD_AZI, the sixteen answers, NOT_AUD; keys COD_VIS, COD_AZI. The answers
    // are INTEGER columns, written as numbers.
    static const core::TabellaColonne<TR_Vis_Audit> &Colonne();
    // The seventeen fields with their controls on the visit's page and their bookmarks (each
    // answer under the key of its number, up to five), in table order; the columns and the
    // printed fields are made from them.
    static const std::vector<CampoModulo<TR_Vis_Audit>> &Campi();
    // The page's groups of controls: the ten questions, the clinical signs, the notes.
    static constexpr int SezioneDomande = 0;
    static constexpr int SezioneSegni = 1;
    static constexpr int SezioneNote = 2;
    // AUDIT-C asks the first three questions only.
    static constexpr int DomandeAuditC = 3;

    // nullptr is the data module's database.
    explicit TR_Vis_Audit(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Audit() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetFRQ_CON() const { return m_FRQ_CON; }
    void SetFRQ_CON(int v) { m_FRQ_CON = v; }
    int GetFRQ_GIO() const { return m_FRQ_GIO; }
    void SetFRQ_GIO(int v) { m_FRQ_GIO = v; }
    int GetFRQ_SEI() const { return m_FRQ_SEI; }
    void SetFRQ_SEI(int v) { m_FRQ_SEI = v; }
    int GetFRQ_NON_SME() const { return m_FRQ_NON_SME; }
    void SetFRQ_NON_SME(int v) { m_FRQ_NON_SME = v; }
    int GetFRQ_NON_NOR() const { return m_FRQ_NON_NOR; }
    void SetFRQ_NON_NOR(int v) { m_FRQ_NON_NOR = v; }
    int GetFRQ_BER_MAT() const { return m_FRQ_BER_MAT; }
    void SetFRQ_BER_MAT(int v) { m_FRQ_BER_MAT = v; }
    int GetFRQ_SEN_COL() const { return m_FRQ_SEN_COL; }
    void SetFRQ_SEN_COL(int v) { m_FRQ_SEN_COL = v; }
    int GetFRQ_NON_RIC() const { return m_FRQ_NON_RIC; }
    void SetFRQ_NON_RIC(int v) { m_FRQ_NON_RIC = v; }
    int GetFAT_MAL() const { return m_FAT_MAL; }
    void SetFAT_MAL(int v) { m_FAT_MAL = v; }
    int GetSUG_SMT() const { return m_SUG_SMT; }
    void SetSUG_SMT(int v) { m_SUG_SMT = v; }
    int GetARR_CON() const { return m_ARR_CON; }
    void SetARR_CON(int v) { m_ARR_CON = v; }
    int GetVAS_CUT() const { return m_VAS_CUT; }
    void SetVAS_CUT(int v) { m_VAS_CUT = v; }
    int GetTRE_MAN() const { return m_TRE_MAN; }
    void SetTRE_MAN(int v) { m_TRE_MAN = v; }
    int GetTRE_LIN() const { return m_TRE_LIN; }
    void SetTRE_LIN(int v) { m_TRE_LIN = v; }
    int GetEPATOME() const { return m_EPATOME; }
    void SetEPATOME(int v) { m_EPATOME = v; }
    int GetLIV_GAM() const { return m_LIV_GAM; }
    void SetLIV_GAM(int v) { m_LIV_GAM = v; }
    QString GetNOT_AUD() const { return m_NOT_AUD; }
    void SetNOT_AUD(const QString &v) { m_NOT_AUD = v; }

    // The AUDIT score, 0 to 40: the points of the ten answers (an unanswered or unlisted
    // answer gives none).
    int PunteggioAudit() const;
    // The clinical score, 0 to 18: the five signs and the GGT level.
    int PunteggioAuditClinico() const;

    // Copies every differing field, each with its line in the log when one is given; 2
    // when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Audit &importato, QStringList *log);
    // The seventeen children of "audit".
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children: an answer that
    // is not a number, or not one of its list, reads as not answered.
    static std::unique_ptr<TR_Vis_Audit> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                  core::Database *db = nullptr);

    // The bookmark lines of the AUDIT documents, appended to `righe`: `suffisso` ("" or
    // "_AC") follows the name of every key but the fixed ones; the place of the visit is
    // the installation owner's with comuneDottore, else the site of the employee's
    // department.
    void ValoriStampa(const QString &suffisso, bool comuneDottore, QStringList &righe);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_FRQ_CON = 0;
    int m_FRQ_GIO = 0;
    int m_FRQ_SEI = 0;
    int m_FRQ_NON_SME = 0;
    int m_FRQ_NON_NOR = 0;
    int m_FRQ_BER_MAT = 0;
    int m_FRQ_SEN_COL = 0;
    int m_FRQ_NON_RIC = 0;
    int m_FAT_MAL = 0;
    int m_SUG_SMT = 0;
    int m_ARR_CON = 0;
    int m_VAS_CUT = 0;
    int m_TRE_MAN = 0;
    int m_TRE_LIN = 0;
    int m_EPATOME = 0;
    int m_LIV_GAM = 0;
    QString m_NOT_AUD;
};

class TRL_Vis_Audit : public TRL_EsameVisita<TR_Vis_Audit>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
    // Deletes every row of the filter's visit, one by one, in the unit of work of the
    // database when one is open; the result of the last delete, false when there was none
    // and when the filter names no visit.
    [[nodiscard]] bool EliminaPerVisita(const core::TFiltroVisita &filtro);
};

// The interpretation of an AUDIT score, written into `testo` with its double quotes. For
// AUDIT-C by the employee's sex (a man or no sex given: positive from 5, a woman: from
// 4; nothing written when the employee is not found or the sex is another code); for the
// full AUDIT up to 7 negative, 8 to 15 risky drinking, above alcohol-related problems;
// with neither flag nothing is written.
void InterpretaPunteggioAudit(int punteggio, int codiceDipendente, bool auditC, bool audit, QString &testo,
                              core::Database *db = nullptr);
// The same with the employee's sex already read (TR_Dipendente::SessoMF: 1 man, 2 woman,
// 0 neither); nullopt when the employee is not found.
void InterpretaPunteggioAuditPerSesso(int punteggio, std::optional<int> sesso, bool auditC, bool audit,
                                      QString &testo);
// The interpretation of the clinical score: negative up to 5, positive from 6.
void InterpretaPunteggioAuditClinico(int punteggio, QString &testo);

} // namespace vorkan::records

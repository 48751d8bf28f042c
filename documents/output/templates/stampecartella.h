#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {
class TR_Visita;
class TR_Vis_Audit;
} // namespace vorkan::records

// The medical records of a visit, their variants with the fitness judgement, AUDIT-C and
// ionising radiation, the front page, the further-exams and judgement pages, and the
// fitness certificates, filled into their templates.
//
// Every member takes the visit (nullptr: "La visita non è stata trovata in archivio."),
// whether to preview the result, and last the destination path: empty, the
// save-document dialog asks for it (and fills it); given, the dialog is not shown and the
// caller's flags stand for the dialog's boxes. In a batch call (batch true) the
// providers' warnings are appended to avvisi (when given) instead of being shown.
namespace vorkan::documents {

// Kind 37, the template of the visit kind (no fallback from one kind to the other).
void StampaCartellaSanitaria(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                             QString &percorso, QStringList *avvisi = nullptr);
// Kind 118: the record and the visit's ionising-radiation data.
void StampaCartellaRadiazioniIonizzanti(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                                        QString &percorso, QStringList *avvisi = nullptr);
// Kind 72: the record with three copies of the fitness judgement ("_CI", "_CI1", "_CI2").
void StampaCartellaConIdoneita(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                               QString &percorso, QStringList *avvisi = nullptr);
// Kind 74: as 72 with the risks on one line, and the AUDIT-C of a nearby visit ("_AC").
void StampaCartellaConIdoneitaAuditC(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                                     QString &percorso, QStringList *avvisi = nullptr);
// Kind 42, always on a temporary document when the dialog is used.
void StampaEsamiIntegrativiGiudizio(records::TR_Visita *visita, bool anteprima, bool batch, QString &percorso,
                                    QStringList *avvisi = nullptr);
// Kind 44, always on a temporary document when the dialog is used.
void StampaGiudizioIdoneita(records::TR_Visita *visita, bool anteprima, QString &percorso);
// Kind 43; the reason the record was opened from the dialog (a batch call's own rule).
void StampaFrontespizioA3(records::TR_Visita *visita, bool anteprima, bool batch, QString &percorso);

// The options of a fitness certificate given by the caller (used with a given path).
struct OpzioniCertificato {
    bool comuneEmissione = false;
    int codice = 38; // 38, 66, 114 or 103
    QString modello; // the template's base name
    bool rischiSuUnaRiga = false;
    int dataStampaIdoneita = 0; // 0 today, 1 the visit's date, 2 none; the caller's in a batch
};
// Kinds 38, 66, 114: the certificate in two copies, its steps logged to
// "certificato_idoneita.log" when previewed.
void StampaIdoneita(records::TR_Visita *visita, bool anteprima, const OpzioniCertificato &opzioni, bool batch,
                    QString &percorso, QStringList *avvisi = nullptr);
// Kind 103: as StampaIdoneita, never with the progress display.
void StampaIdoneitaProroga(records::TR_Visita *visita, bool anteprima, const OpzioniCertificato &opzioni, bool batch,
                           QString &percorso, QStringList *avvisi = nullptr);

// A copy of the AUDIT-C questionnaire of the employee's visit, of the same company, from
// 30 days before to 30 days after the visit (the latest first); nullptr when none.
std::unique_ptr<records::TR_Vis_Audit> GetAuditCVisita(records::TR_Visita &visita);

} // namespace vorkan::documents

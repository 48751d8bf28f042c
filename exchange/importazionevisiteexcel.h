#pragma once

#include "exchange/inserimentodipendenti.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The employee import from a spreadsheet with the last medical visit and exams of each
// employee: the main layout (A to T as the employee export, then visit, exam and
// placement columns up to AX) and the hospital's shorter one (A to R, one medical visit).
namespace vorkan::exchange {

// The values of one row, whichever layout they came from; the main layout's columns in
// order, then the forced next-visit date that only the short layout has.
enum ColonnaDipendenteVisite : int {
    cdCognome,
    cdNome,
    cdSesso,
    cdComuneNascita,
    cdProvinciaNascita,
    cdDataNascita,
    cdCodiceFiscale,
    cdComuneResidenza,
    cdProvinciaResidenza,
    cdIndirizzo,
    cdTelefono,
    cdMedicoCurante,
    cdComuneMedico,
    cdProvinciaMedico,
    cdIndirizzoMedico,
    cdTelefonoMedico,
    cdDataAssunzione,
    cdMansione,
    cdNazionalita,
    cdEmail,
    cdDataVisita,
    cdPeriodicitaVisita,
    cdIdoneita,
    cdDataAntitetanica,
    cdDataAudiometria,
    cdPeriodicitaAudiometria,
    cdEsitoAudiometria,
    cdDataSpirometria,
    cdPeriodicitaSpirometria,
    cdEsitoSpirometria,
    cdAzienda,
    cdReparto,
    cdDataDroghe,
    cdPeriodicitaDroghe,
    cdEsitoDroghe,
    cdDataErgovision,
    cdPeriodicitaErgovision,
    cdEsitoErgovision,
    cdDataEcg,
    cdPeriodicitaEcg,
    cdEsitoEcg,
    cdDataSangue,
    cdPeriodicitaSangue,
    cdEsitoSangue,
    cdNoteIdoneita,
    cdFumo,
    cdAlcol,
    cdRischi,
    cdAnamnesiRemota,
    cdAnamnesiRaccolta,
    cdScadenzaForzata,
    NumeroValoriDipendenteVisite
};

// What one file's import carries from row to row: the current company and department
// (those handed over at first, then the last ones a row named and that were found), the
// row's new employee and job role, and the run's lookups.
struct StatoImportazioneExcel {
    explicit StatoImportazioneExcel(CacheImportazioneDipendenti &c)
        : cache(c)
    { }
    int azienda = 0;
    int reparto = 0;
    int dipendente = 0; // of the row, 0 unless inserted
    int mansione = 0;   // of the row
    // Installation options, read once for the run.
    bool aggiornaEsistenti = false;
    bool datiNascitaDaCodiceFiscale = false;
    CacheImportazioneDipendenti &cache;
};

// Import one file in the main layout (ImportaDipendentiVisiteExcel, rows until column A is
// empty) or in the short one (ImportaDipendentiExcel, until column B is empty). Each row
// is one unit of work (the employee, his visits and exams, his job role's protocol) and
// adds one to exactly one counter; a database error takes the row back and counts it as
// not inserted. The options AggiornaDipendentiEsistenti and DatiNascitaDaCodiceFiscale
// are read from the installation. False, with the message naming the file in `errore`
// and nothing written, when the sheet cannot be read or is not the layout.
[[nodiscard]] bool ImportaDipendentiVisiteExcel(const QString &file, int codiceAzienda, int codiceReparto,
                                                QStringList &log, ContatoriImportazione &contatori, QString &errore,
                                                CacheImportazioneDipendenti &cache);
[[nodiscard]] bool ImportaDipendentiExcel(const QString &file, int codiceAzienda, int codiceReparto, QStringList &log,
                                          ContatoriImportazione &contatori, QString &errore,
                                          CacheImportazioneDipendenti &cache);

// The row's employee: 0 refused, 1 inserted (stato.dipendente is his code), 2 updated.
int ImportaRigaDipendenteExcel(QStringList valori, QStringList &log, StatoImportazioneExcel &stato);

// Exactly one company named so becomes the current one; with no department name, its one
// department named "REPARTO UNICO" becomes the current department. False when either is
// missing (the state is then left as it was).
bool CercaAziendaReparto(const QString &nomeAzienda, const QString &nomeReparto, StatoImportazioneExcel &stato);

// The only employee of the company with that full name (and birth date, when the text
// reads as one); 0 otherwise.
int CercaDipendente(int codiceAzienda, const QString &nominativo, const QString &dataNascita,
                    core::Database *db = nullptr);

// The periodicity or fitness judgement with exactly that description; 0 for an empty
// text, and 0 with a warning when no single entry has it. Nothing is added.
int CodiceScadenzaDaDescrizione(const QString &testo, const QString &etichetta, QString &avvertimenti,
                                core::Database *db = nullptr);
int CodiceIdoneitaDaDescrizione(const QString &testo, QString &avvertimenti, core::Database *db = nullptr);

// The text with "label : value" added on a line of its own when the value is not empty.
QString AggiungiVoceTesto(const QString &testo, const QString &valore, const QString &etichetta);

} // namespace vorkan::exchange

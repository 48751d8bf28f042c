#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {

// What a run of an external program gave.
struct EsitoProgramma {
    bool avviato = false;
    bool scaduto = false; // the time ran out and the program was stopped
    int codice = -1;      // exit code; -1 when it did not end normally
    QByteArray uscita;    // standard output and error, merged
    QString errore;       // why it did not start, in the system's words

    bool riuscito() const { return avviato && !scaduto && codice == 0; }
};

// The one launcher of external programs: the program and an argument list, never a
// shell. The program runs in a process group of its own, which is killed whole when
// the time runs out and again after it ends, so that no helper it started is left.
EsitoProgramma EseguiProgramma(const QString &programma, const QStringList &argomenti, int timeoutMs,
                               const QString &cartellaLavoro = {});

// The full path of a program named by path or by name on PATH; empty when missing.
QString TrovaProgramma(const QString &programma);

// Starts the program with the argument list and leaves it running on its own (an
// interactive program). False, with the reason in errore, when it cannot be started.
bool AvviaProgramma(const QString &programma, const QStringList &argomenti, QString &errore);

// A program named by an administrator setting: it must be an existing executable given
// by its absolute path (no PATH search). Started with the argument list and left running
// on its own; false, with the reason in errore, otherwise.
// With the installation's launcher (Impostazioni.xml, element Lanciatore) set, that program
// starts it instead, given its leading arguments, the program's path and the argument list.
bool AvviaProgrammaImpostato(const QString &programma, const QStringList &argomenti, QString &errore);
// The same kind of program, started with the argument list and waited for with no time limit
// (the user works in it, signing a document) while the windows keep painting. True once it
// has ended; false, with the system's reason in errore, when it cannot be started.
bool EseguiProgrammaEAttendi(const QString &programma, const QStringList &argomenti, QString &errore);
// The launcher of Impostazioni.xml split into the program and its leading arguments; empty
// when it is not set.
QStringList GetLanciatoreProgrammi();

// The PDF-signing programs, started on one PDF without waiting. FirmaCerta takes three
// arguments: the PDF, "0" and its option text ("TargetDir=<folder>/;OverwriteFile=1;
// LogFileName=...;..."); SignPro and the FEA program the bare PDF path.
enum class ProgrammaFirma { FirmaCerta, SignPro, Fea };
// Which certificate pieces FirmaCerta's option text carries.
enum class CertificatiFirmaCerta {
    // Both pieces, only when the PDF-signer certificate is set (document output, employee window).
    ConCertificato,
    // Each piece when its own setting is set (company window).
    Singoli,
};
struct FirmaPdf {
    ProgrammaFirma programma = ProgrammaFirma::FirmaCerta;
    QString percorsoProgramma;
    QString certificato; // FIRMACERTA_CERT
    QString pem;         // FIRMACERTA_PEM
    CertificatiFirmaCerta certificati = CertificatiFirmaCerta::ConCertificato;
    // FirmaCerta opens the signed PDF itself; off where the caller waits and opens it.
    bool apriDopoFirma = true;
};
// The arguments of the signing program for that PDF; the log file is named with adesso.
// FirmaCerta's option text cannot carry a value holding ";" or a control character (a
// folder named after a company would add or cut options): then the list is empty and
// errore, which starts with kFirmaNonAvviata, names the value.
QStringList ArgomentiFirmaPdf(const FirmaPdf &firma, const QString &pdf, const QDateTime &adesso, QString &errore);
inline const QString kFirmaNonAvviata = u"Firma non avviata: "_qs;
// Starts the signing program on the PDF through AvviaProgrammaImpostato; a refused option
// text starts nothing.
bool AvviaFirmaPdf(const FirmaPdf &firma, const QString &pdf, QString &errore);

// The running office processes of this user, recognised by their executable's name
// ("soffice", "soffice.bin"); no window title is looked at.
struct ProcessoOffice {
    qint64 pid = 0;
    QString nome;
};
QList<ProcessoOffice> ElencaProcessiOffice();
// Ends the process, only while it is still an office process of this user: a stop
// request, at most five seconds to go, then killed. True when it is gone.
bool TerminaProcessoOffice(qint64 pid);

} // namespace vorkan::core

namespace vorkan::core {

// LibreOffice as the installation settings name it: the program of the element
// LibreOffice/Programma of Impostazioni.xml ("soffice" on PATH when it is empty) and
// the time one input of a run may take, LibreOffice/Timeout in seconds (120 when it is
// missing or no positive number).
QString GetProgrammaLibreOffice();
int GetTimeoutLibreOfficeMs();

} // namespace vorkan::core

/*
 * Connects the buttons of a documents grid to its commands and guards them by the number of
 * selected rows. For sending and signing it turns rows into files: GetCartellaArchivio gives the
 * owner's folder, and FileRigaArchivio the row's file in it. Signing checks the selection, the
 * settings, the document and the program in turn, and stops with a message at the first that
 * fails.
 */
#include "forms/registry/comandidocumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "forms/registry/campiform.h"
#include "records/settings/personalizzazioni.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace vorkan::forms {

namespace {

// The setting named, so that a missing program is not a silent click.
QString ProgrammaMancante(const QString &impostazione, const QString &percorso)
{
    return u"Il programma di firma indicato in "_qs + impostazione + u" non è stato trovato: "_qs + percorso
        + u"\r\nControllare nelle personalizzazioni."_qs;
}

} // namespace

void CollegaComandiDocumenti(core::TGrigliaDocumenti &griglia, QAbstractButton *aggiungi, QAbstractButton *rinomina,
                             QAbstractButton *elimina, QAbstractButton *apri)
{
    // The grid is also the context object of the connections, so Qt drops them when it is
    // destroyed and a button that outlives it cannot call through this pointer.
    core::TGrigliaDocumenti *g = &griglia;
    QObject::connect(aggiungi, &QAbstractButton::clicked, g, [g] { g->ImportaDocumento(); });
    QObject::connect(rinomina, &QAbstractButton::clicked, g, [g] {
        if (UnDocumentoSelezionato(*g))
            g->RinominaDocumento();
    });
    QObject::connect(elimina, &QAbstractButton::clicked, g, [g] {
        if (UnDocumentoSelezionato(*g))
            g->EliminaDocumento();
    });
    QObject::connect(apri, &QAbstractButton::clicked, g, [g] {
        if (UnDocumentoSelezionato(*g))
            g->AnteprimaDocumentoGriglia();
    });
}

bool UnDocumentoSelezionato(const core::TGrigliaDocumenti &griglia)
{
    if (griglia.RigheSelezionate().size() == 1)
        return true;
    core::Informa(u"E' necessario selezionare un solo documento"_qs);
    return false;
}

void EliminaPiuDocumenti(core::TGrigliaDocumenti &griglia)
{
    // A single row is refused here, as the plain delete button handles that case.
    if (griglia.RigheSelezionate().size() < 2) {
        core::Informa(u"E' necessario selezionare più di 1 documento"_qs);
        return;
    }
    griglia.EliminaDocumentiSelezionati();
}

QList<core::RigaArchivio> RigheDaInviare(const core::TGrigliaDocumenti &griglia)
{
    const QList<core::RigaArchivio> selezionate = griglia.RigheSelezionate();
    // One row selected is the one meant, wherever the cursor stands.
    if (selezionate.size() == 1)
        return selezionate.first().nome.isEmpty() ? QList<core::RigaArchivio>{} : selezionate;
    // With nothing selected the current row stands in; an empty name means there is no row to
    // send.
    if (selezionate.isEmpty()) {
        const core::RigaArchivio corrente = griglia.GetRiga(griglia.currentRow());
        return corrente.nome.isEmpty() ? QList<core::RigaArchivio>{} : QList<core::RigaArchivio>{corrente};
    }
    // Among several rows, folders and rows without a type are left out: two files and a folder
    // give two rows, and two folders give an empty list. The single-row cases above let both kinds
    // through.
    QList<core::RigaArchivio> file;
    for (const core::RigaArchivio &r : selezionate)
        if (!r.tipo.isEmpty() && !r.IsCartella())
            file.append(r);
    return file;
}

QStringList NomiFileRighe(const core::TGrigliaDocumenti &griglia, const QList<core::RigaArchivio> &righe)
{
    // The folder is the same for all rows, so it is looked up once.
    const core::EsitoPercorso cartella = core::GetCartellaArchivio(griglia.GetProprietario(), griglia.GetDatabase());
    QStringList nomi;
    for (const core::RigaArchivio &r : righe) {
        const QString nome = r.tipo.isEmpty() ? r.nome : r.nome + u'.' + r.tipo;
        // The grid shows the type in capitals; "uno.pdf" is not "uno.PDF" here.
        const QString file = cartella.ok ? core::FileRigaArchivio(cartella.percorso, r) : QString();
        // When the folder or the file cannot be resolved, the name built from the grid is used.
        // The result therefore has one name for each row, in the same order.
        nomi.append(file.isEmpty() ? nome : QFileInfo(file).fileName());
    }
    return nomi;
}

QString NomeDocumentoCorrente(const core::TGrigliaDocumenti &griglia)
{
    const core::RigaArchivio riga = griglia.GetRiga(griglia.currentRow());
    if (riga.nome.isEmpty() || riga.IsCartella())
        return {};
    // One row passed in gives exactly one name back, so the first entry exists.
    return NomiFileRighe(griglia, {riga}).constFirst();
}

void FirmaDocumentoGriglia(core::TGrigliaDocumenti &griglia, const records::TR_Personalizzazioni *impostazioni,
                           core::CertificatiFirmaCerta certificati)
{
    if (!UnDocumentoSelezionato(griglia))
        return;
    const records::TR_Personalizzazioni *p = impostazioni;
    // A program counts as configured only with both its switch and its path set. Without settings
    // both flags are false, so p is not null once the next check is passed.
    const bool signPro = p && p->GetGEST_FEA_SIGNPRO() && !p->GetPATH_FEA_SIGNPRO().isEmpty();
    const bool firmaCerta = p && p->GetGES_FIRMACERTA() && !p->GetPAT_FIRMACERTA().isEmpty();
    if (!signPro && !firmaCerta) {
        core::Errore(u"Il documento può essere firmato solo con SignPro."_qs);
        return;
    }
    const core::RigaArchivio riga = griglia.RigheSelezionate().first();
    // The comparison ignores case, so a type of "pdf" passes as well.
    if (riga.tipo.toUpper() != u"PDF"_qs) {
        core::Errore(u"Possono essere firmati solo documenti PDF."_qs);
        return;
    }
    const core::EsitoPercorso cartella = core::GetCartellaArchivio(griglia.GetProprietario(), griglia.GetDatabase());
    const QString file = cartella.ok ? core::FileRigaArchivio(cartella.percorso, riga) : QString();
    // The test for a regular file also turns away a folder whose name ends like a document.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        core::Errore(u"Documento non trovato."_qs);
        return;
    }
    core::FirmaPdf firma;
    firma.certificati = certificati;
    // FirmaCerta comes first when both are configured. If its program is not on disk, SignPro is
    // tried instead, without a message about the first.
    if (firmaCerta && QFileInfo::exists(p->GetPAT_FIRMACERTA())) {
        firma.programma = core::ProgrammaFirma::FirmaCerta;
        firma.percorsoProgramma = p->GetPAT_FIRMACERTA();
        firma.certificato = p->GetFIRMACERTA_CERT();
        firma.pem = p->GetFIRMACERTA_PEM();
    } else if (signPro) {
        // A filled PATH_WACOM_TER_SER means a terminal server and rules out SignPro only;
        // FirmaCerta is not affected by it.
        if (!p->GetPATH_WACOM_TER_SER().isEmpty()) {
            core::Informa(u"Non è possibile firmare in questa maniera il documento in modalità Terminal Server."_qs);
            return;
        }
        firma.programma = core::ProgrammaFirma::SignPro;
        firma.percorsoProgramma = p->GetPATH_FEA_SIGNPRO();
        if (!QFileInfo::exists(firma.percorsoProgramma)) {
            core::Errore(ProgrammaMancante(u"PATH_FEA_SIGNPRO"_qs, firma.percorsoProgramma));
            return;
        }
    } else {
        // Reached only when FirmaCerta alone is configured and its program is not on disk.
        core::Errore(ProgrammaMancante(u"PAT_FIRMACERTA"_qs, p->GetPAT_FIRMACERTA()));
        return;
    }
    QString motivo;
    if (core::AvviaFirmaPdf(firma, file, motivo))
        return;
    // A reason that begins with kFirmaNonAvviata is shown as the message itself; any other goes as
    // the second argument, behind a general text.
    if (motivo.startsWith(core::kFirmaNonAvviata))
        core::Errore(motivo);
    else
        core::Errore(u"Impossibile avviare il programma di firma."_qs, motivo);
}

} // namespace vorkan::forms

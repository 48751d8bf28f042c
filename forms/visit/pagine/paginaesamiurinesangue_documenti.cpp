// The blood and urine page's laboratory documents: the worksheet, the other exams' forms and
// the report.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/documents/ultimofile.h"
#include "core/files/cartelle.h"
#include "core/ui/selezionaelenchi.h"
#include "forms/registry/richiestelaboratorio.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "records/employee_visit/visita.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vorkan::forms {

namespace {

// The laboratory template of the visit's exam type; empty when it has none.
QString ModelloEsame(records::TR_Visita &visita)
{
    // The visit may have no exam type. Trimming makes a template name of blanks count as none.
    const core::TR_Esame *esame = visita.GetEsame();
    return esame ? esame->GetDOC_QUELM().trimmed() : QString();
}

} // namespace

// The worksheet uses the one template of the visit's exam type and asks nothing; the other route
// passes on the codes the user picked. No visit, or a choice not confirmed, returns an empty
// string before any document is made.
QString PaginaEsamiUrineSangue::GeneraDocumenti(bool scegli)
{
    records::TR_Visita *visita = m_laboratorio.visita ? m_laboratorio.visita() : nullptr;
    if (!visita)
        return {};
    if (!scegli)
        return forms::GeneraDocumentiLaboratorio(visita->GetCOD_AZI(), visita->GetCOD_DIP(), {ModelloEsame(*visita)},
                                                 m_laboratorio.db);
    QList<int> modelli;
    if (core::SelezionaProfiliEsami(u"Seleziona le stampe"_qs, modelli, false, 0) != core::EsitoDialogo::Confermato)
        return {};
    return forms::GeneraDocumentiLaboratorio(visita->GetCOD_AZI(), visita->GetCOD_DIP(), modelli, m_laboratorio.db,
                                             window());
}

// The order matters: services and visit are checked before the save, so nothing is stored for a
// report that cannot be started, and the template is copied before it is filled. A returned path
// means that the copy was made; it does not tell how the filling went.
QString PaginaEsamiUrineSangue::GeneraReferto(bool archivia)
{
    SegnalibriLaboratorio *segnalibri = GetSegnalibriLaboratorio();
    core::ModelliUfficio *modelli = core::GetModelliUfficio();
    records::TR_Visita *visita = m_laboratorio.visita ? m_laboratorio.visita() : nullptr;
    if (!segnalibri || !modelli || !visita)
        return {};
    // The report shows what is stored: a failed save has been told and nothing is made.
    if (!m_laboratorio.salva || !m_laboratorio.salva())
        return {};
    // The visit fetched before the save is used from here on, so the salva callback must leave
    // that object alive.
    const QString modello = ModelloEsame(*visita);
    // Only the last extension is replaced: "esami.v2.dot" becomes "ESAMI.V2.DOCX".
    const QString nome = (QFileInfo(modello).completeBaseName() + u".docx"_qs).toUpper();
    QString destinazione;
    if (archivia) {
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(
            38, visita->GetCOD_AZI(), 0, visita->GetCOD_DIP(), visita->GetCOD_VIS(), m_laboratorio.db);
        if (!cartella.ok) {
            core::Errore(cartella.errore);
            return {};
        }
        // The name carries the visit's date, not today's, so a report made again for the same
        // visit and template gets the same name. No separator is added here, so the folder's path
        // must already end with one.
        destinazione = cartella.percorso + visita->GetDAT_VIS().toString(u"yyyy_MM_dd"_qs) + u' ' + nome;
    } else {
        const QString temporanea = core::GetCartellaTempWindows();
        // This name carries the current time to the second, which keeps apart copies made at
        // different moments. The program's own temporary folder serves only when the Windows one
        // is empty.
        destinazione = QDir(temporanea.isEmpty() ? core::GetCartellaTemp() : temporanea)
                           .filePath(core::Adesso().toString(u"yyyy_MM_dd_hh_mm_ss"_qs) + u' ' + nome);
    }
    // The bookmarks are filled in the copy, so the template itself stays unchanged for the next
    // report.
    if (!CopiaModelloLaboratorio(modello, destinazione))
        return {};
    (void)modelli->PopolaDocumentoWord(
        destinazione, segnalibri->PopolaSegnalibriEsamiLaboratorio(*visita, archivia), true);
    // Lets pending events, repaints among them, run before the preview is asked for.
    QCoreApplication::processEvents();
    // Without a delivery service the document is still made and its path returned; it is just not
    // shown.
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(destinazione, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Visita,
                                     visita->GetCOD_VIS());
    return destinazione;
}

} // namespace vorkan::forms

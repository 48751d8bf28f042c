/*
 * Produces the laboratory papers of a visit: documents made from templates, either the exam type's
 * own or those the user ticks, and a Word report filled from the saved visit. The signals of the
 * urine and blood page are connected here to the two generators. The report goes through fixed
 * steps: save the visit, work out the destination, copy the template there, fill the copy, preview
 * it. Both generators return a string, and an empty one means that the work stopped early.
 */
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
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginaesamiurinesangue.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "records/employee_visit/visita.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// The laboratory template of the visit's exam type; empty when it has none.
QString ModelloEsame(records::TR_Visita &visita)
{
    const core::TR_Esame *esame = visita.GetEsame();
    return esame ? esame->GetDOC_QUELM().trimmed() : QString();
}

} // namespace

QString TF_Visita::GeneraDocumentiLaboratorio(bool scegli)
{
    // The list has a single entry, the exam's own template, and that entry is an empty string when
    // the exam type has none. The namespace prefix is needed: inside the member the plain name
    // finds the member and hides the free function.
    if (!scegli)
        return forms::GeneraDocumentiLaboratorio(m_codiceAzienda, m_codiceDipendente, {ModelloEsame(Visita())}, m_db);
    QList<int> modelli;
    if (core::SelezionaProfiliEsami(u"Seleziona le stampe"_qs, modelli, false, 0) != core::EsitoDialogo::Confermato)
        return {};
    return forms::GeneraDocumentiLaboratorio(m_codiceAzienda, m_codiceDipendente, modelli, m_db, this);
}

QString TF_Visita::GeneraRefertoLaboratorio(bool archivia)
{
    // Both services are fetched before the save, so a missing one ends the call with the visit
    // untouched.
    SegnalibriLaboratorio *segnalibri = GetSegnalibriLaboratorio();
    core::ModelliUfficio *modelli = core::GetModelliUfficio();
    if (!segnalibri || !modelli)
        return {};
    // The report shows what is stored: a failed save has been told and nothing is made.
    if (!SalvaVisitaConMessaggio(true))
        return {};
    records::TR_Visita &visita = Visita();
    const QString modello = ModelloEsame(visita);
    // Only the last extension is dropped, and the whole name is put in capitals: "referto.v2.dotx"
    // gives "REFERTO.V2.DOCX".
    const QString nome = (QFileInfo(modello).completeBaseName() + u".docx"_qs).toUpper();
    QString destinazione;
    if (archivia) {
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(
            38, m_codiceAzienda, 0, m_codiceDipendente, m_codiceVisita, m_db);
        if (!cartella.ok) {
            core::Errore(cartella.errore);
            return {};
        }
        // No separator is added, so the folder path must already end with one. A visit of 5 March
        // 2024 with "esame.dotx" is filed as "2024_03_05 ESAME.DOCX"; the same date and template
        // give the same name again.
        destinazione = cartella.percorso + visita.GetDAT_VIS().toString(u"yyyy_MM_dd"_qs) + u' ' + nome;
    } else {
        // A report that is not archived goes to a temporary folder, and its name carries the
        // current time to the second to keep successive ones apart.
        const QString temporanea = core::GetCartellaTempWindows();
        destinazione = QDir(temporanea.isEmpty() ? core::GetCartellaTemp() : temporanea)
                           .filePath(core::Adesso().toString(u"yyyy_MM_dd_hh_mm_ss"_qs) + u' ' + nome);
    }
    if (!CopiaModelloLaboratorio(modello, destinazione))
        return {};
    (void)modelli->PopolaDocumentoWord(
        destinazione, segnalibri->PopolaSegnalibriEsamiLaboratorio(visita, archivia), true);
    // Pending events are handled before the preview is asked for.
    QCoreApplication::processEvents();
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(destinazione, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Visita,
                                     m_codiceVisita);
    return destinazione;
}

void TF_Visita::collegaDocumentiLaboratorio()
{
    PaginaEsamiUrineSangue *pagina = ui.EsamiUrineSangue;
    pagina->Prepara(core::IsClienteMorvella(),
                    GetSegnalibriLaboratorio() && core::GetConsegnaDocumenti() && core::GetModelliUfficio(),
                    core::GetModelliUfficio() != nullptr);
    connect(pagina, &PaginaEsamiUrineSangue::FoglioDiLavoroChiesto, this,
            [this] { (void)GeneraDocumentiLaboratorio(false); });
    connect(pagina, &PaginaEsamiUrineSangue::ServiceChiesto, this, [this] { (void)GeneraDocumentiLaboratorio(true); });
    connect(pagina, &PaginaEsamiUrineSangue::RefertoChiesto, this, [this] { (void)GeneraRefertoLaboratorio(true); });
}

} // namespace vorkan::forms

/*
 * Keeps the office layer's installed implementations in one global pointer per interface, so that
 * code below that layer can reach it without depending on it. The Registra functions set a pointer
 * and the Get functions return it, null included. MostraGrigliaComeDocumento joins two of them:
 * the grid service writes the file, then the delivery service shows it.
 */
#include "core/documents/ufficio.h"

#include "core/base/notificatore.h"

namespace vorkan::core {

namespace {

// Borrowed pointers, never deleted here: an implementation must uninstall itself before it is
// destroyed. Access is not synchronised.
ModelliUfficio *g_modelli = nullptr;
UfficioDocumenti *g_ufficio = nullptr;
GriglieUfficio *g_griglie = nullptr;
ConsegnaDocumenti *g_consegna = nullptr;
EditorUfficio *g_editor = nullptr;

} // namespace

void RegistraUfficioDocumenti(UfficioDocumenti *implementazione) { g_ufficio = implementazione; }

// A default body, so implementations without a spreadsheet need not override it; the unused
// parameters stay unnamed.
Esito GriglieUfficio::CompilaCopiaModelloExcel(const QString &modello, const QString &, int, const QList<QStringList> &,
                                               const QList<CellaFoglio> &)
{
    return Esito::fallito(u"Compilazione del foglio non disponibile: "_qs + modello);
}

UfficioDocumenti *GetUfficioDocumenti() { return g_ufficio; }

void RegistraGriglieUfficio(GriglieUfficio *implementazione) { g_griglie = implementazione; }

GriglieUfficio *GetGriglieUfficio() { return g_griglie; }

void RegistraModelliUfficio(ModelliUfficio *implementazione) { g_modelli = implementazione; }

ModelliUfficio *GetModelliUfficio() { return g_modelli; }

void RegistraConsegnaDocumenti(ConsegnaDocumenti *implementazione) { g_consegna = implementazione; }

ConsegnaDocumenti *GetConsegnaDocumenti() { return g_consegna; }

void RegistraEditorUfficio(EditorUfficio *implementazione) { g_editor = implementazione; }

EditorUfficio *GetEditorUfficio() { return g_editor; }

void MostraGrigliaComeDocumento(const QAbstractItemModel &griglia, int tipoOffice, const QString &file,
                                int orientamento, qint64 azienda)
{
    GriglieUfficio *griglie = GetGriglieUfficio();
    if (!griglie)
        return Errore(MessaggioFunzioneNonDisponibile);
    // A copy, because the OpenOffice export may change the name; the preview must open the name
    // actually written.
    QString scritto = file;
    // Only 2 selects OpenOffice; any other value goes to Word.
    const Esito e = tipoOffice == 2 ? griglie->EsportaGrigliaOpenOffice(griglia, scritto, orientamento)
                                    : griglie->EsportaGrigliaWord(griglia, scritto, orientamento);
    if (!e)
        return Errore(e.messaggio, e.dettagli);
    if (ConsegnaDocumenti *consegna = GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(scritto, TipoFormatoDoc::Ufficio, TipologiaUltimoFile::Azienda, azienda);
}

} // namespace vorkan::core

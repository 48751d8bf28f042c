#include "core/documents/ufficio.h"

namespace vorkan::core {

namespace {

ModelliUfficio *g_modelli = nullptr;
UfficioDocumenti *g_ufficio = nullptr;
GriglieUfficio *g_griglie = nullptr;
ConsegnaDocumenti *g_consegna = nullptr;
EditorUfficio *g_editor = nullptr;

} // namespace

void RegistraUfficioDocumenti(UfficioDocumenti *implementazione) { g_ufficio = implementazione; }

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

} // namespace vorkan::core

#include "core/documents/ufficio.h"

#include "core/base/notificatore.h"

namespace vorkan::core {

namespace {

class UfficioAssente final : public UfficioDocumenti
{
public:
    Esito ConvertiInPdf(const QString &documento, const QString &) override
    {
        return Esito::fallito(u"Conversione in PDF non disponibile: "_qs + documento);
    }
    Esito ConvertiDocumento(const QString &documento, const QString &) override
    {
        return Esito::fallito(u"Conversione non disponibile: "_qs + documento);
    }
    Esito StampaDocumento(const QString &documento, const QString &, const QString &) override
    {
        return Esito::fallito(u"Stampa non disponibile: "_qs + documento);
    }
};

class GriglieAssenti final : public GriglieUfficio
{
public:
    bool EsportaGrigliaExcel(const QAbstractItemModel &, const QList<int> &, const QString &, bool,
                             const std::function<QString()> &) override
    {
        MostraMessaggio(u"Esportazione in Excel non disponibile."_qs, {mbOk}, TipoMessaggio::Errore);
        return false;
    }
    Esito EsportaGrigliaWord(const QAbstractItemModel &, const QString &destinazione, int) override
    {
        return Esito::fallito(u"Esportazione in Word non disponibile: "_qs + destinazione);
    }
    Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &, QString &destinazione, int) override
    {
        return Esito::fallito(u"Esportazione in OpenOffice non disponibile: "_qs + destinazione);
    }
    Esito GeneraDocWord_Da_Memo(const QString &, const QString &destinazione, int) override
    {
        return Esito::fallito(u"Documento Word non disponibile: "_qs + destinazione);
    }
    Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &destinazione, int) override
    {
        return Esito::fallito(u"Documento OpenOffice non disponibile: "_qs + destinazione);
    }
};

class ModelliAssenti final : public ModelliUfficio
{
public:
    Esito PrototipoModerno(const QString &modello, QString &) override
    {
        return Esito::fallito(u"Conversione del prototipo non disponibile: "_qs + modello);
    }
    bool PopolaDocumentoWord(const QString &documento, const QStringList &, bool) override
    {
        MostraMessaggio(u"Compilazione del documento non disponibile: "_qs + documento, {mbOk},
                        TipoMessaggio::Errore);
        return false;
    }
};

UfficioAssente g_assente;
ModelliAssenti g_modelliAssenti;
ModelliUfficio *g_modelli = nullptr;
UfficioDocumenti *g_ufficio = nullptr;
GriglieAssenti g_griglieAssenti;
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

UfficioDocumenti &GetUfficioDocumenti() { return g_ufficio ? *g_ufficio : g_assente; }

void RegistraGriglieUfficio(GriglieUfficio *implementazione) { g_griglie = implementazione; }

GriglieUfficio &GetGriglieUfficio() { return g_griglie ? *g_griglie : g_griglieAssenti; }

void RegistraModelliUfficio(ModelliUfficio *implementazione) { g_modelli = implementazione; }

ModelliUfficio &GetModelliUfficio() { return g_modelli ? *g_modelli : g_modelliAssenti; }

void RegistraConsegnaDocumenti(ConsegnaDocumenti *implementazione) { g_consegna = implementazione; }

ConsegnaDocumenti *GetConsegnaDocumenti() { return g_consegna; }

void RegistraEditorUfficio(EditorUfficio *implementazione) { g_editor = implementazione; }

EditorUfficio *GetEditorUfficio() { return g_editor; }

} // namespace vorkan::core

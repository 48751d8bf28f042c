/*
 * Connects the office interfaces declared in core to the functions of this layer. Five small local
 * classes each implement one interface and mostly pass the call on, adjusting argument order,
 * fixed options or the target format. UfficioFileLocali owns one object of each and hands out
 * references to them, so callers below this layer depend on the interfaces alone.
 */
#include "documents/output/office/ufficiolibreoffice.h"

#include "core/documents/ufficio.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/copiacompilata.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/griglieufficio.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/stampa.h"

#include <QFileInfo>
#include <QHash>

namespace vorkan::documents {

namespace {

// Conversions and prints. Here and in the classes below, calls to a function with the same name as
// a method carry the documents:: prefix: without it the name would resolve to the method, which
// either does not compile or, where the parameters match, calls itself without end.
class UfficioLibreOffice final : public core::UfficioDocumenti
{
public:
    core::Esito ConvertiInPdf(const QString &documento, const QString &pdf) override
    {
        return documents::ConvertiDocumento(documento, pdf, FormatoConversione::Pdf);
    }
    core::Esito ConvertiDocumento(const QString &documento, const QString &destinazione) override
    {
        // The formats offered as conversion targets, keyed by lower case extension; built once, at
        // the first call.
        static const QHash<QString, FormatoConversione> kFormati{
            {u"pdf"_qs, FormatoConversione::Pdf},   {u"doc"_qs, FormatoConversione::Doc},
            {u"docx"_qs, FormatoConversione::Docx}, {u"xls"_qs, FormatoConversione::Xls},
            {u"xlsx"_qs, FormatoConversione::Xlsx},
        };
        // Only the part after the last dot counts, in lower case: "giudizio.DOCX" finds docx,
        // while "giudizio.rtf" or a name without extension finds nothing and is refused before any
        // conversion starts.
        const auto formato = kFormati.constFind(QFileInfo(destinazione).suffix().toLower());
        if (formato == kFormati.cend())
            return core::Esito::fallito(u"Conversione del file "_qs + documento + u" in "_qs + destinazione
                                        + u" non prevista."_qs);
        return documents::ConvertiDocumento(documento, destinazione, *formato);
    }
    core::Esito StampaDocumento(const QString &documento, const QString &stampante, const QString &titolo) override
    {
        // The interface has printer then title, the function title then printer. All are strings,
        // so the compiler would not notice a swap.
        return InviaAllaStampante(documento, titolo, stampante);
    }
};

class ConsegnaLibreOffice final : public core::ConsegnaDocumenti
{
public:
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc tipo, core::TipologiaUltimoFile tipologia,
                            qint64 codice) override
    {
        documents::AnteprimaDocumento(percorso, tipo, tipologia, codice);
    }
    void StampaFileDocumento(const QString &percorso) override { documents::StampaFileDocumento(percorso); }
};

class GriglieFileLocali final : public core::GriglieUfficio
{
public:
    bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &colonneTesto, const QString &file,
                             bool apri, const std::function<QString()> &chiedi) override
    {
        // The two -1 values fill parameters that the interface does not offer; chiedi has to come
        // after them.
        return documents::EsportaGrigliaExcel(griglia, colonneTesto, file, apri, -1, -1, chiedi);
    }
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &griglia, const QString &destinazione,
                                   int orientamento) override
    {
        // The target is const here, so the function gets a local copy to work on. A change it
        // makes to the name does not reach the caller, unlike in the OpenOffice export below,
        // where the caller's own string is passed on.
        QString file = destinazione;
        return documents::EsportaGrigliaWord(griglia, file, orientamento, false);
    }
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &griglia, QString &destinazione,
                                         int orientamento) override
    {
        return documents::EsportaGrigliaOpenOffice(griglia, destinazione, orientamento);
    }
    core::Esito GeneraDocWord_Da_Memo(const QString &testo, const QString &destinazione, int orientamento) override
    {
        return documents::GeneraDocWord_Da_Memo(testo, destinazione, orientamento);
    }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &testo, QString &destinazione, int orientamento) override
    {
        return documents::GeneraDocOpenOffice_Da_Memo(testo, destinazione, orientamento);
    }
    core::Esito CompilaCopiaModelloExcel(const QString &modello, const QString &file, int riga,
                                         const QList<QStringList> &righe,
                                         const QList<core::CellaFoglio> &celle) override
    {
        // The template is opened, filled in memory and saved under the new name. Each step returns
        // its error at once, so SalvaConNome is reached only when everything has been written.
        TExcel excel;
        if (core::Esito e = excel.Create(modello); !e)
            return e;
        // The block of rows starts at row riga, with 1 as the column.
        if (core::Esito e = excel.ScriviRighe(riga, 1, righe); !e)
            return e;
        // Single cells come after the rows, so a cell that lies inside the block replaces the text
        // the row put there.
        for (const core::CellaFoglio &c : celle)
            if (core::Esito e = excel.ScriviCellaRigaColonna(c.riga, c.colonna, c.testo); !e)
                return e;
        return excel.SalvaConNome(file);
    }
};

// Template work. These calls are passed on unchanged, apart from the fixed last option of
// PopolaDocumentoWord, which also reports a plain bool instead of an Esito with a message.
class ModelliFileLocali final : public core::ModelliUfficio
{
public:
    core::Esito PrototipoModerno(const QString &modello, QString &percorso) override
    {
        return documents::PrototipoModerno(modello, percorso);
    }
    bool PopolaDocumentoWord(const QString &documento, const QStringList &segnalibri, bool scriviVuoti) override
    {
        return documents::PopolaDocumentoWord(documento, segnalibri, scriviVuoti, true);
    }
    core::Esito CompilaCopiaDocumentoWord(const QString &modello, const QString &destinazione,
                                          const QList<TestoSegnalibro> &testi,
                                          const QList<ImmagineSegnalibro> &immagini) override
    {
        return documents::CompilaCopiaDocumentoWord(modello, destinazione, testi, immagini);
    }
};

// In both methods percorso goes through by reference, so the path the generating function sets is
// the one the caller sees.
class EditorFileLocali final : public core::EditorUfficio
{
public:
    core::Esito GeneraDocWord_Da_JVRE(const core::DocumentoEditor &richiesta, QString &percorso) override
    {
        return documents::GeneraDocWord_Da_JVRE(richiesta, percorso);
    }
    core::Esito GeneraDocOpenOffice_Da_JVRE(const core::DocumentoEditor &richiesta, QString &percorso) override
    {
        return documents::GeneraDocOpenOffice_Da_JVRE(richiesta, percorso);
    }
};

} // namespace

// Defined here because the local classes are visible only in this file. The pointers are const:
// each object stays the same for as long as its owner lives, so references handed out earlier
// remain valid.
struct UfficioFileLocali::Implementazioni {
    const std::unique_ptr<core::UfficioDocumenti> ufficio = std::make_unique<UfficioLibreOffice>();
    const std::unique_ptr<core::GriglieUfficio> griglie = std::make_unique<GriglieFileLocali>();
    const std::unique_ptr<core::ModelliUfficio> modelli = std::make_unique<ModelliFileLocali>();
    const std::unique_ptr<core::EditorUfficio> editor = std::make_unique<EditorFileLocali>();
    const std::unique_ptr<core::ConsegnaDocumenti> consegna = std::make_unique<ConsegnaLibreOffice>();
};

UfficioFileLocali::UfficioFileLocali()
    : m_implementazioni(std::make_unique<Implementazioni>())
{ }

// Defaulted here and not in the header, where Implementazioni is incomplete and unique_ptr could
// not delete it.
UfficioFileLocali::~UfficioFileLocali() = default;

// The references point into this object. Whoever registers them has to keep the UfficioFileLocali
// alive for as long as they are in use.
core::UfficioDocumenti &UfficioFileLocali::Ufficio() { return *m_implementazioni->ufficio; }
core::GriglieUfficio &UfficioFileLocali::Griglie() { return *m_implementazioni->griglie; }
core::ModelliUfficio &UfficioFileLocali::Modelli() { return *m_implementazioni->modelli; }
core::EditorUfficio &UfficioFileLocali::Editor() { return *m_implementazioni->editor; }
core::ConsegnaDocumenti &UfficioFileLocali::Consegna() { return *m_implementazioni->consegna; }

} // namespace vorkan::documents

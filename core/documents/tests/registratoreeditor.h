#pragma once

#include "core/base/apritorefile.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QTextDocumentWriter>
#include <QUuid>

namespace vorkan::test {

// Stands in for the office layer's editor builder and document delivery, installed while
// alive: the editor's document is written as ODT, and a DOCX or PDF is had from it through
// the installed convert interface (a RegistratoreUfficio records it); a preview goes to
// the file opener, a print to the print interface. The requests are kept.
class RegistratoreEditor : public core::EditorUfficio, public core::ConsegnaDocumenti
{
public:
    struct Anteprima {
        QString percorso;
        core::TipoFormatoDoc tipo;
        core::TipologiaUltimoFile tipologia;
        qint64 codice;
    };

    RegistratoreEditor()
    {
        core::RegistraEditorUfficio(this);
        core::RegistraConsegnaDocumenti(this);
    }
    ~RegistratoreEditor() override
    {
        core::RegistraEditorUfficio(nullptr);
        core::RegistraConsegnaDocumenti(nullptr);
    }

    core::Esito GeneraDocWord_Da_JVRE(const core::DocumentoEditor &r, QString &percorso) override
    {
        return Scrivi(r, r.pdf ? u".PDF"_qs : u".DOCX"_qs, percorso);
    }
    core::Esito GeneraDocOpenOffice_Da_JVRE(const core::DocumentoEditor &r, QString &percorso) override
    {
        return Scrivi(r, r.pdf ? u".PDF"_qs : u".ODT"_qs, percorso);
    }
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc tipo, core::TipologiaUltimoFile tipologia,
                            qint64 codice) override
    {
        anteprime.append({percorso, tipo, tipologia, codice});
        (void)core::ApriFile(percorso);
    }
    void StampaFileDocumento(const QString &percorso) override
    {
        if (core::UfficioDocumenti *ufficio = core::GetUfficioDocumenti())
            (void)ufficio->StampaDocumento(percorso, {}, {});
    }

    QList<core::DocumentoEditor> richieste;
    QList<Anteprima> anteprime;

private:
    core::Esito Scrivi(const core::DocumentoEditor &r, const QString &estensione, QString &percorso)
    {
        richieste.append(r);
        const QString destinazione = r.cartella + r.nome + estensione;
        const bool diretto = estensione == u".ODT"_qs;
        const QString odt = diretto ? destinazione
                                    : core::GetCartellaTempWindows()
                + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".ODT"_qs;
        QTextDocumentWriter scrittore(odt, "odf");
        if (!scrittore.write(r.documento))
            return core::Esito::fallito(u"ODT non scritto: "_qs + odt);
        if (!diretto) {
            core::UfficioDocumenti *ufficio = core::GetUfficioDocumenti();
            const core::Esito e = !ufficio ? core::Esito::fallito(u"Conversione non disponibile: "_qs + odt)
                : r.pdf                    ? ufficio->ConvertiInPdf(odt, destinazione)
                                           : ufficio->ConvertiDocumento(odt, destinazione);
            QFile::remove(odt);
            if (!e)
                return e;
        }
        percorso = destinazione;
        return {};
    }
};

} // namespace vorkan::test

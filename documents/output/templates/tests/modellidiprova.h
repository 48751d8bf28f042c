#pragma once

// What the template prints' tests share: the composer's archive with Word set, a
// templates folder filled from the test data, a save-document dialog that answers with a
// path of the output folder (or is cancelled), and a preview that records.

#include "core/documents/firmadipendente.h"
#include "core/documents/ufficio.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/office/xmlword.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/cartelladati.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

namespace vorkan::test {

class DialogoDiProva final : public documents::DialogoSalvaDocumento
{
public:
    bool Apri(const documents::RichiestaSalvaDocumento &r, documents::OpzioniSalvaDocumento &o) override
    {
        richieste.append(r);
        if (annulla)
            return false;
        o = opzioni;
        o.cartella = cartella;
        o.descrizione = r.descrizione.isEmpty() ? u"temporaneo"_qs : r.descrizione;
        o.percorso = cartella + o.descrizione + estensione;
        o.tipoFormatoDoc = core::TipoFormatoDoc::Ufficio;
        return true;
    }
    QString cartella;
    QString estensione = u".DOCX"_qs; // the office file's, as the suite names it
    bool annulla = false;
    documents::OpzioniSalvaDocumento opzioni; // the boxes the user ticks
    QList<documents::RichiestaSalvaDocumento> richieste;
};

class AnteprimaDiProva final : public core::ConsegnaDocumenti
{
public:
    struct Anteprima {
        QString percorso;
        core::TipoFormatoDoc tipo;
        core::TipologiaUltimoFile proprietario;
        qint64 codice;
    };
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc tipo, core::TipologiaUltimoFile proprietario,
                            qint64 codice) override
    {
        anteprime.append({percorso, tipo, proprietario, codice});
    }
    void StampaFileDocumento(const QString &) override { }
    QList<Anteprima> anteprime;
};

// A paragraph of plain text appended to the document's body, before its section settings.
inline void RigaDiTesto(documents::TDocumentoWord &documento, const char *testo)
{
    pugi::xml_node corpo = documento.Corpo();
    corpo.insert_child_before("w:p", corpo.child("w:sectPr")).append_child("w:r").append_child("w:t").text().set(testo);
}

// A paragraph "nome: " followed by the bookmark nome holding testo.
inline void RigaConSegnalibro(documents::TDocumentoWord &documento, const char *nome, const char *testo, int id)
{
    pugi::xml_node corpo = documento.Corpo();
    pugi::xml_node p = corpo.insert_child_before("w:p", corpo.child("w:sectPr"));
    p.append_child("w:r").append_child("w:t").text().set((std::string(nome) + ": ").c_str());
    p.child("w:r").child("w:t").append_attribute("xml:space") = "preserve";
    pugi::xml_node inizio = p.append_child("w:bookmarkStart");
    inizio.append_attribute("w:id") = id;
    inizio.append_attribute("w:name") = nome;
    p.append_child("w:r").append_child("w:t").text().set(testo);
    p.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
}

// A signature capture that writes a small black picture into a folder of its own, recording
// who asked; none when firma is off.
class FirmaDiProva final : public core::AcquisizioneFirma
{
public:
    core::FirmaAcquisita AcquisisciFirma(QStringList &log, qint64 codiceDipendente, core::Database *) override
    {
        log.append(u"start"_qs);
        chiamate.append(u"controllo %1"_qs.arg(codiceDipendente));
        return {Scrivi(), errore};
    }
    core::FirmaAcquisita AcquisisciFirmaWacom() override
    {
        chiamate.append(u"pad"_qs);
        return {Scrivi(), errore};
    }
    QString Scrivi()
    {
        if (!firma)
            return {};
        file = cartella.filePath(u"firma_%1.png"_qs.arg(chiamate.size()));
        QImage immagine(40, 20, QImage::Format_RGB32);
        immagine.fill(Qt::black);
        EXPECT_TRUE(immagine.save(file));
        return file;
    }
    QTemporaryDir cartella;
    bool firma = true;
    QString errore; // a signature that could not be written
    QStringList chiamate;
    QString file;
};

class ArchivioModelli : public ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        records::RegistraModuliEsami();
        core::RegistraPersonalizzazioniStudio(&studio);
        Office(1);
        QDir().mkpath(core::GetCartellaPrototipi());
        dialogo.cartella = uscita.path() + u'/';
        documents::RegistraDialogoSalvaDocumento(&dialogo);
        core::RegistraConsegnaDocumenti(&anteprima);
    }
    void TearDown() override
    {
        core::RegistraAcquisizioneFirma(nullptr);
        documents::RegistraDialogoSalvaDocumento(nullptr);
        core::RegistraConsegnaDocumenti(nullptr);
        core::RegistraPersonalizzazioniStudio(nullptr);
        ArchivioComposizione::TearDown();
    }
    // The test data's template under the base name, with the extension of the suite.
    static void Modello(const QString &dati, const QString &nomeBase, const QString &estensione = u".docx"_qs)
    {
        const QString destinazione = core::GetCartellaPrototipi() + nomeBase + estensione;
        QFile::remove(destinazione);
        ASSERT_TRUE(QFile::copy(vorkan::test::CartellaDati() + u'/' + dati, destinazione)) << nomeBase.toStdString();
    }
    // The settings stored and the start's copy read again, as the settings window does.
    void Personalizza(const QString &assegnazioni)
    {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazioni);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    void Office(int tipo) // 1 Word, 2 OpenOffice
    {
        Personalizza(u"TIPO_OFFICE = '%1'"_qs.arg(tipo == 1 ? u"M"_qs : u"O"_qs));
    }
    void OpenOffice() { Office(2); }
    // The body text of a written document; empty when it cannot be opened.
    static QString Testo(const QString &file)
    {
        documents::TDocumentoWord documento;
        if (!documento.Apri(file))
            return {};
        return documents::word::TestoNodo(documento.Corpo());
    }
    QStringList FileUscita() const { return QDir(uscita.path()).entryList(QDir::Files); }
    // How often marca occurs in the body XML of the one document written, which is removed.
    qsizetype ContaNelDocumento(const QString &marca)
    {
        const QStringList file = FileUscita();
        EXPECT_EQ(file.size(), 1);
        documents::TDocumentoWord d;
        const QString percorso = dialogo.cartella + file.value(0);
        EXPECT_TRUE(d.Apri(percorso));
        const qsizetype n = QString::fromUtf8(d.Pacchetto().Dati(u"word/document.xml"_qs)).count(marca);
        QFile::remove(percorso);
        return n;
    }

    // Visit 120's worker Albanian with further exams, the doctor's signature in the images
    // folder, the worker's captured by firma through the dialog's box, and a template that
    // shows what the engine made of the document type and the visit: the signature bookmarks
    // of the certificates, a foreign worker's "nato a" and the further exams' placeholder.
    void PreparaTipiMotore(documents::TDocumentoWord &modello, FirmaDiProva &firma)
    {
        t.Esegui(u"UPDATE DIPENDENTI SET NAZIONALITA = 'ALBANESE' WHERE COD_DIP = 50;\n"
                 "INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (120, 7, 'Emocromo completo')"_qs);
        QImage firmaDottore(40, 20, QImage::Format_RGB32);
        firmaDottore.fill(Qt::blue);
        ASSERT_TRUE(firmaDottore.save(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs));
        core::RegistraAcquisizioneFirma(&firma);
        Personalizza(u"FIR_WAC = 'S', FIR_WAW = 'N'"_qs);
        dialogo.opzioni.firmaElettronicaDipendente = true;
        ASSERT_TRUE(modello.Apri(vorkan::test::CartellaDati() + u"/firme.docx"_qs));
        RigaDiTesto(modello, "Lavoratrice nato a Tirana.");
        RigaDiTesto(modello, "Esami: <AGGIUNGERE IL TESTO PER GLI ESAMI INTEGRATIVI RICHIESTI>");
    }
    struct DocumentoReso {
        QString testo;
        int immagini = 0; // the pictures drawn
    };
    // The documents written (by a key of the caller) as LibreOffice renders them, converted
    // in one run and read back with poppler.
    static QMap<int, DocumentoReso> Rendi(const QMap<int, QString> &documenti)
    {
        QList<documents::Conversione> conversioni;
        for (auto it = documenti.cbegin(); it != documenti.cend(); ++it)
            conversioni.append({it.value(), it.value() + u".pdf"_qs});
        const core::Esito convertiti = documents::ConvertiDocumenti(conversioni, documents::FormatoConversione::Pdf);
        EXPECT_TRUE(convertiti.ok) << convertiti.messaggio.toStdString();
        QMap<int, DocumentoReso> resi;
        for (auto it = documenti.cbegin(); it != documenti.cend(); ++it) {
            const QString pdf = it.value() + u".pdf"_qs;
            // Two heading lines, then one line a picture drawn.
            const qsizetype righe =
                Esegui(u"pdfimages"_qs, {u"-list"_qs, pdf}).second.split(u'\n', Qt::SkipEmptyParts).size();
            resi.insert(it.key(), {TestoPdf(pdf), int(righe) - 2});
        }
        return resi;
    }

    records::PersonalizzazioniCorrentiStudio studio;
    QTemporaryDir uscita;
    DialogoDiProva dialogo;
    AnteprimaDiProva anteprima;
    RegistratoreMessaggi messaggi;
};

} // namespace vorkan::test

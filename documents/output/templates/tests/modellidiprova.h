#pragma once

// What the template prints' tests share: the composer's archive with Word set, a
// templates folder filled from the test data, a save-document dialog that answers with a
// path of the output folder (or is cancelled), and a preview that records.

#include "core/documents/ufficio.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/office/xmlword.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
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
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORKAN_TEST_DATA) + u'/' + dati, destinazione))
            << nomeBase.toStdString();
    }
    // The settings stored and the start's copy read again, as the settings window does.
    void Personalizza(const QString &assegnazioni)
    {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazioni);
        records::PersonalizzazioniCorrenti = records::CaricaPersonalizzazioni(db());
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

    records::PersonalizzazioniCorrentiStudio studio;
    QTemporaryDir uscita;
    DialogoDiProva dialogo;
    AnteprimaDiProva anteprima;
    RegistratoreMessaggi messaggi;
};

} // namespace vorkan::test

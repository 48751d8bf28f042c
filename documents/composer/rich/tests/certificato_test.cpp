/*
 * Composes the fitness certificate and, separately, the heading for several document types, and
 * compares the resulting sequences with golden files. The certificate is written twice, to a
 * document and to a recording editor, and both the sequences and the warnings have to agree. Other
 * tests damage the archive, a table or a picture first and expect a failed result with a precise
 * message. Settings and installation variants persist between compositions within a test, so each
 * test sets them back or writes them again where the next case needs it.
 */
#include "documents/composer/rich/certificato.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/tests/composizioneditest.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Visit 120 is the default subject; the tests vary the options, the settings and the rows around
// it.
class Certificato : public test::ComposizioneDiTest
{
protected:
    // The certificate through the document's editor, checked against the recording one.
    QStringList Componi(const OpzioniCertificatoIdoneita &opzioni, QStringList &avvisi, int visita = 120)
    {
        // Tests pass the same list to several calls. The list of the recording pass starts empty,
        // so warnings left from an earlier call could make the comparison below fail.
        avvisi.clear();
        auto v = Visita(visita);
        auto contesto = Contesto();
        QTextDocument documento;
        EXPECT_TRUE(ScriviCertificatoIdoneita(documento, *v, 8, opzioni, avvisi, *contesto).ok);
        QStringList registrati;
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviCertificatoIdoneita(registrato, *v, 8, opzioni, registrati).ok);
        // Warnings are part of the result: the two passes must report the same ones in the same
        // order.
        EXPECT_EQ(registrati, avvisi);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    static OpzioniCertificatoIdoneita Tutte()
    {
        OpzioniCertificatoIdoneita o;
        // The loop goes over the addresses of the flags and sets each through its pointer. A flag
        // not listed here stays at its default and is not covered by the golden file with all
        // options.
        for (bool *b : {&o.consensoPrivacy, &o.ricorso, &o.dichiarazioniDipendente, &o.contratto, &o.prossimaVisita,
                        &o.dataVisita, &o.accertamentiProtocollo, &o.comuneDottore, &o.logo, &o.dataConsegna,
                        &o.controlliTossicologici, &o.nessunaPatologia, &o.accertamentiPeriodici,
                        &o.risparmioInchiostro, &o.firmaDatore, &o.promemoriaFineRapporto, &o.datiStabilimento,
                        &o.firmaAutografa, &o.rischiSuUnaRiga, &o.trasmissione})
            *b = true;
        return o;
    }
};

TEST_F(Certificato, GoldenSequences)
{
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    QStringList avvisi;
    ConfrontaAttese(u"certificato_nessuna_opzione.txt"_qs, Componi({}, avvisi));
    EXPECT_TRUE(avvisi.isEmpty());
    ConfrontaAttese(u"certificato_tutte_le_opzioni.txt"_qs, Componi(Tutte(), avvisi));
    Imposta(u"IS_RSM"_qs, true);
    // The last two files use this one option, so what sets them apart from each other is the San
    // Marino setting and the value of GG_IDO.
    OpzioniCertificatoIdoneita prossima;
    prossima.prossimaVisita = true;
    ConfrontaAttese(u"certificato_san_marino.txt"_qs, Componi(prossima, avvisi));
    // The setting is turned off again before the last file, which would otherwise mix the San
    // Marino form with the 30 days.
    Imposta(u"IS_RSM"_qs, false);
    t.Esegui(u"UPDATE VISITE SET GG_IDO = 30 WHERE COD_VIS = 120"_qs);
    ConfrontaAttese(u"certificato_gg_ido_30.txt"_qs, Componi(prossima, avvisi));
}

// An exam that the programme requires but that was never carried out does not stop the
// certificate: it is composed without that exam, and the user learns of it through the warning
// list.
TEST_F(Certificato, AnExamNeverPerformedGoesToTheWarningsAndIsNotWritten)
{
    OpzioniCertificatoIdoneita o;
    o.prossimaVisita = true;
    QStringList avvisi;
    const QStringList sequenza = Componi(o, avvisi);
    EXPECT_EQ(avvisi, QStringList{u"* L'esame SPIROMETRIA, previsto dal Prog. Sorv. Sanitaria del dipendente non risulta "
                                  "tra gli esami effettuati e quindi non verrà stampato nella sezione del Prog. di Sorv. "
                                  "Sanitario."_qs});
    EXPECT_TRUE(sequenza.filter(u"SPIROMETRIA"_qs).isEmpty());
    // The quotes are part of the filter, so the run must consist of exactly this text, and it must
    // occur once.
    EXPECT_EQ(sequenza.filter(u"\"- AUDIOMETRIA\""_qs).size(), 1);
    // With the protocol wording no exam is listed and nothing is warned.
    o.accertamentiProtocollo = true;
    avvisi.clear();
    EXPECT_TRUE(Componi(o, avvisi).filter(u"AUDIOMETRIA"_qs).isEmpty());
    EXPECT_TRUE(avvisi.isEmpty());
}

TEST_F(Certificato, PlaceOfIssueAndDate)
{
    // One combination of options with the complete place and date line expected from it.
    struct Caso {
        const char *caso;
        bool comuneDottore;
        bool dataVisita;
        QList<std::pair<QString, QString>> opzioni;
        QString riga;
    };
    // Without options the place is the employee's site and the date is today's. The doctor's
    // option gives Oristano, and the visit date option gives 15/03/2025. In the third case the
    // fixed place wins even though the doctor's option is on.
    const Caso casi[] = {
        {"sede_del_dipendente", false, false, {}, u"Santa Giusta, lì 02/06/2025"_qs},
        {"comune_del_dottore", true, true, {}, u"Oristano, lì 15/03/2025"_qs},
        {"comune_fisso", true, false, {{u"VarianteComuneEmissioneFisso"_qs, u"true"_qs}}, u"Cabras, lì 02/06/2025"_qs},
    };
    for (const Caso &c : casi) {
        // The name Cabras is written in every case, but only the last one switches the variant on.
        // The first two therefore show that the name has no effect by itself.
        ScriviTitolare(c.opzioni, {{u"VarianteComuneEmissioneFisso"_qs, u"Cabras"_qs}});
        OpzioniCertificatoIdoneita o;
        o.comuneDottore = c.comuneDottore;
        o.dataVisita = c.dataVisita;
        QStringList avvisi;
        // The filtered list must equal a list of one, so a second place and date line would fail
        // the test too.
        EXPECT_EQ(Componi(o, avvisi).filter(u", lì "_qs), QStringList{u"  \""_qs + c.riga + u"\" Verdana 9 plain"_qs})
            << c.caso;
    }
}

TEST_F(Certificato, AMissingCompanyOrEmployeeIsRefusedAndWritesNothing)
{
    for (const QString &cancella : {u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI"_qs,
                                    u"DELETE FROM AZ_STABILIMENTI; DELETE FROM REPARTI; DELETE FROM AZIENDE"_qs}) {
        SCOPED_TRACE(cancella.toStdString());
        t.Esegui(cancella);
        auto v = Visita(120);
        auto contesto = Contesto();
        QTextDocument documento;
        QStringList avvisi;
        const core::Esito e = ScriviCertificatoIdoneita(documento, *v, 8, {}, avvisi, *contesto);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita 120 non trovati."_qs);
        EXPECT_TRUE(documento.isEmpty());
    }
}

// The employee's visits behind the programme and the visit of comparison cannot be read:
// no certificate listing every exam as never done, but the table's message and nothing.
TEST_F(Certificato, AReadThatFailsLeavesNoCertificate)
{
    // The visit and the context are obtained while the table is still sound, so that the failure
    // occurs in the reads made during composition.
    auto v = Visita(120);
    auto contesto = Contesto();
    // The computed column casts a letter to an integer. The table keeps its rows, but a read that
    // evaluates this column fails.
    t.Esegui(u"ALTER TABLE VISITE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    db()->LiberaIstruzioni();
    OpzioniCertificatoIdoneita o;
    o.prossimaVisita = true;
    QTextDocument documento;
    QStringList avvisi;
    const core::Esito e = ScriviCertificatoIdoneita(documento, *v, 8, o, avvisi, *contesto);
    EXPECT_FALSE(e.ok);
    // Only the beginning is compared, since the message may go on with the details of the database
    // error.
    EXPECT_TRUE(e.messaggio.startsWith(core::MessaggioTabellaNonLetta(u"VISITE"_qs, {}))) << e.messaggio.toStdString();
    EXPECT_TRUE(documento.isEmpty());
    db()->LiberaIstruzioni();
    // Dropping the column makes VISITE readable again for whatever uses the archive afterwards.
    t.Esegui(u"ALTER TABLE VISITE DROP GUASTO"_qs);
}

TEST_F(Certificato, AnUnreadableSignatureStopsTheComposition)
{
    // The file exists under the expected name but holds plain text, so this is the case of a
    // picture that cannot be decoded, not of one that is absent.
    QFile f(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nessuna immagine");
    f.close();
    OpzioniCertificatoIdoneita o;
    o.firmaAutografa = true;
    auto v = Visita();
    QTextDocument documento;
    QStringList avvisi;
    const core::Esito e = ScriviCertificatoIdoneita(documento, *v, 8, o, avvisi);
    EXPECT_FALSE(e.ok);
    // The message carries the full path, so the user can tell which file to replace.
    EXPECT_EQ(e.messaggio, u"Immagine della firma non leggibile: "_qs + f.fileName());
}

// Code-table entries are read once per document, or once per run of many documents:
// an entry changed before the next document, or on the run's own connection, shows.
TEST_F(Certificato, ACodeTableChangeReachesTheNextDocument)
{
    QStringList avvisi;
    // Each call composes a new certificate with a new context. Matching lines are joined with a
    // bar, so a risk listed twice would show up as a difference.
    const auto rischio = [&] { return Componi({}, avvisi).filter(u"\"- Rumore"_qs).join(u'|'); };
    EXPECT_EQ(rischio(), u"  \"- Rumore   \" Verdana 9 bold"_qs);
    t.Esegui(u"UPDATE TABELLE SET DESCRIZ = 'Rumore impulsivo' WHERE ID = 9140"_qs);
    EXPECT_EQ(rischio(), u"  \"- Rumore impulsivo   \" Verdana 9 bold"_qs);
    // This cache lives to the end of the test and stands for a run of many documents. The
    // composition after it fills it with the old description, so the last check shows that an
    // update through the same connection is noticed.
    const core::CacheTabelle run(db());
    (void)rischio();
    db()->Esegui(u"UPDATE TABELLE SET DESCRIZ = 'Rumore continuo' WHERE ID = 9140"_qs);
    EXPECT_EQ(rischio(), u"  \"- Rumore continuo   \" Verdana 9 bold"_qs);
}

// Adds nothing to the base fixture; its name is the suite under which the heading's tests appear.
class Intestazione : public test::ComposizioneDiTest
{
};

TEST_F(Intestazione, TableOfCases)
{
    // A heading type with its options, the installation variants to write and the settings column
    // to turn on. An empty pair turns on neither column.
    struct Caso {
        const char *caso;
        int tipo;
        OpzioniIntestazione opzioni;
        QList<std::pair<QString, QString>> installazione;
        std::pair<QString, bool> impostazione;
    };
    OpzioniIntestazione medico;
    medico.stampaDatiMedico = true;
    medico.righeVuoteFinali = true;
    // The option sets are copied from the one with the doctor's data and changed in one respect,
    // so a later change to that base reaches them all. The set without the doctor's data starts
    // from the defaults instead.
    OpzioniIntestazione anno = medico;
    anno.stampaAnno = true;
    anno.anno = 2023;
    OpzioniIntestazione cartella = medico;
    cartella.testoPeriodo = u"2024"_qs;
    OpzioniIntestazione cartella0 = cartella, cartella1 = cartella, cartella2 = cartella;
    cartella1.sottoTipo = 1;
    cartella2.sottoTipo = 2;
    OpzioniIntestazione consegna = medico;
    consegna.cessazioneAttivita = true;
    consegna.risoluzioneRapporto = true;
    OpzioniIntestazione cessazione = medico;
    cessazione.cessazioneAttivita = true;
    OpzioniIntestazione dati = medico;
    dati.stampaIndirizzo = dati.stampaCodiceFiscale = dati.stampaPartitaIva = true;
    OpzioniIntestazione senzaMedico;
    const Caso casi[] = {
        {"tipo3_con_anno", 3, anno, {}, {}},
        {"tipo3_senza_anno", 3, medico, {}, {}},
        {"tipo10_sottotipo0", 10, cartella0, {}, {}},
        {"tipo10_sottotipo1", 10, cartella1, {}, {}},
        {"tipo10_sottotipo2", 10, cartella2, {}, {}},
        {"tipo24_due_motivi", 24, consegna, {}, {}},
        {"tipo24_cessazione", 24, cessazione, {}, {}},
        {"dati_medico_e_indirizzo", 8, dati, {}, {}},
        {"senza_dati_medico", 8, senzaMedico, {}, {}},
        {"variante_senza_dati_medico", 8, medico, {{u"VarianteIntestazioneSenzaDatiMedico"_qs, u"true"_qs}}, {}},
        {"def_fin_idoneita", 8, medico, {}, {u"DEF_FIN_IDONEITA"_qs, true}},
        {"sfondo_titolo", 8, medico, {}, {u"SFONDO_TITOLO"_qs, true}},
    };
    QStringList tutte;
    for (const Caso &c : casi) {
        ScriviTitolare(c.installazione);
        // Both columns are written in every round, true only for the one the case names. A setting
        // turned on by one case therefore does not leak into the next.
        for (const char *colonna : {"DEF_FIN_IDONEITA", "SFONDO_TITOLO"})
            Imposta(QString::fromLatin1(colonna), c.impostazione.first == QString::fromLatin1(colonna));
        auto contesto = Contesto();
        QTextDocument documento;
        test::EditorRegistrato registrato(*contesto);
        {
            EditorDocumento editor(documento, *contesto);
            ScriviIntestazione(editor, c.tipo, c.opzioni);
        }
        ScriviIntestazione(registrato, c.tipo, c.opzioni);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza()) << c.caso;
        // The case name precedes its lines in the common golden file. The order of the table is
        // thus the order of the file, and adding or moving a case means writing the file again.
        tutte << u"# "_qs + QString::fromLatin1(c.caso) << sequenza;
    }
    ConfrontaAttese(u"intestazioni.txt"_qs, tutte);
}

} // namespace

// The health-determinants report written on its DOCX template: eight pages of a table and
// a pie each, at their bookmarks, and the header texts.
#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/imc.h"
#include "core/base/orologio.h"
#include "core/files/servizifile.h"
#include "documents/composer/testirelazione.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/generapdf.h"
#include "documents/output/office/tabellaword.h"
#include "reports/determinantisalute.h"
#include "reports/graficorelazione.h"
#include "reports/operazioniword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace vorkan::reports {

using core::Esito;
using documents::TDocumentoWord;
using documents::TTabellaWord;

namespace {

// Carries a failed Esito out of the nested page writing as an exception. It is private to this
// file and is caught in GeneraDocumento, so callers of the report still get a plain Esito.
struct DeterminantiInterrotti {
    Esito esito;
};
// Lets the table code be a plain sequence of calls: the first failure throws and the remaining
// calls are skipped. Use it only beneath the try in GeneraDocumento; the code after that block
// returns its Esito directly because nothing there would catch the throw.
void Verifica(const Esito &e)
{
    if (!e)
        throw DeterminantiInterrotti{e};
}

QString UnDecimale(double v)
{
    // Italian writes the decimal with a comma, and without the option 1234.56 would come out as
    // 1.234,6 instead of 1234,6. The same format serves the mean age and the percentages.
    QLocale l(QLocale::Italian);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', 1);
}

struct RigaPagina {
    QString etichetta;
    QString etichettaGrafico;
    int conta = 0;
};

// Everything that tells one page from another; ScriviPagina holds the layout they share. Pagine
// fills it by position, so a field moved or inserted here shifts the values of each initializer
// there. The char16_t pointers refer to string literals, which outlive the copies put in the list.
struct PaginaDeterminanti {
    const char16_t *segnalibro;
    QString titolo;
    const char16_t *colonna1;
    const char16_t *colonna2;
    const char16_t *colonna3;
    const char16_t *titoloGrafico;
    int tipoGrafico;
    const char16_t *fileGrafico;
    const char16_t *segnalibroGrafico;
    QList<RigaPagina> righe;
};

void AggiungiRiga(QList<RigaPagina> &righe, const QString &etichetta, int conta, const QString &grafico = {})
{
    righe.append({etichetta, grafico.isEmpty() ? etichetta : grafico, conta});
}

QString Utf16(const char16_t *t) { return QString::fromUtf16(t); }

// Turns the counters into page descriptions without touching the document, so labels and grouping
// change here and layout in ScriviPagina. List order is only the order of writing: the bookmarks
// decide where a page lands.
QList<PaginaDeterminanti> Pagine(const TDeterminantiSalute &d)
{
    const auto &m = d.FasceEtaMaschi;
    const auto &f = d.FasceEtaFemmine;
    // Adds men and women over the bands named. The indexes follow FasceEtaMaschi: 0 to 2 are the
    // ages under 20, 3 is 20-29 and so on by decade, 9 is 80 and over.
    const auto fascia = [&](std::initializer_list<int> indici) {
        int n = 0;
        for (int i : indici)
            n += m[size_t(i)] + f[size_t(i)];
        return n;
    };
    QList<PaginaDeterminanti> pagine;

    PaginaDeterminanti eta{u"etaMediaDipendenti",
               u"Età media = "_qs + (d.TotaleDipendenti() > 0 ? UnDecimale(d.EtaMedia) : u"N.D."_qs),
               u"Età", u"N° Dipendenti", u"% Dipendenti", u"N° Dipendenti", 4, u"graficoetamediadipendenti",
               u"graficoEtaMediaDipendenti", {}};
    AggiungiRiga(eta.righe, u"< 20"_qs, fascia({0, 1, 2}));
    AggiungiRiga(eta.righe, u"20 - 30"_qs, fascia({3}));
    AggiungiRiga(eta.righe, u"30 - 40"_qs, fascia({4}));
    AggiungiRiga(eta.righe, u"40 - 50"_qs, fascia({5}));
    AggiungiRiga(eta.righe, u"50 - 60"_qs, fascia({6}));
    AggiungiRiga(eta.righe, u"> 60"_qs, fascia({7, 8, 9}));
    pagine << eta;

    PaginaDeterminanti sesso{u"distribuzioneSesso", u"Distribuzione Sesso"_qs, u"Sesso", u"N° Dipendenti", u"% Dipendenti",
                 u"N° Dipendenti", 3, u"distribuzionesesso", u"graficoDistribuzioneSesso", {}};
    int donne = 0, uomini = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        uomini += m[i];
        donne += f[i];
    }
    AggiungiRiga(sesso.righe, u"Donna"_qs, donne);
    AggiungiRiga(sesso.righe, u"Uomo"_qs, uomini);
    pagine << sesso;

    PaginaDeterminanti pressione{u"pressionePrimaRilevazione", u"Riepilogo Pressione"_qs, u"1° Rilevazione", u"N° Visite",
                     u"% Visite", u"Pressione", 1, u"pressioneprimarilevazione", u"graficoPressionePrimaRilevazione",
                     {}};
    // The table shows the thresholds and the pie the class names. A reading of 145/80 meets this
    // row's limit and the next one's too, but is counted here alone because a visit gets a single
    // class and this one is tested first.
    AggiungiRiga(pressione.righe, u">=140 o >=90"_qs, d.Pressione[Ipertesi], u"Ipertesi"_qs);
    AggiungiRiga(pressione.righe, u">=130 o >=85"_qs, d.Pressione[BorderLine], u"Border Line"_qs);
    AggiungiRiga(pressione.righe, u"< 130 e <85"_qs, d.Pressione[Normotesi], u"Normotesi"_qs);
    AggiungiRiga(pressione.righe, u"Non rilevati"_qs, d.Pressione[PressioneNonRilevata], u"Non rilevati"_qs);
    pagine << pressione;

    PaginaDeterminanti imc{u"IMC", u"Riepilogo IMC"_qs, u"Situazione", u"N° Visite", u"% Visite", u"IMC", 5, u"imc",
               u"graficoIMC", {}};
    // Pie labels matched by index to core::ClassiImc, whose names go in the table. The loop below
    // runs to the size of ClassiImc, so a class added there needs its short label here at the same
    // position, and room before ImcNonRilevato in the counters.
    static const char16_t *const brevi[] = {
        u"Obesita' III c.", u"Obesita' II c.", u"Obesita' I c,", u"Sovrappeso", u"Regolare",
        u"Legg. Sottopeso", u"Visib. Sottopeso", u"Grave magrezza",
    };
    for (size_t i = 0; i < core::ClassiImc.size(); ++i)
        AggiungiRiga(imc.righe, Utf16(core::ClassiImc[i].Classe), d.Imc[i], Utf16(brevi[i]));
    AggiungiRiga(imc.righe, u"Non rilevati"_qs, d.Imc[ImcNonRilevato]);
    pagine << imc;

    PaginaDeterminanti fumo{u"fumo", u"Riepilogo Fumatori"_qs, u"Situazione", u"N° Visite", u"% Visite",
                u"Distribuzione fumatori", 2, u"fumo", u"graficoFumo", {}};
    AggiungiRiga(fumo.righe, u"Fumatore"_qs, d.Fumo[Fumatore]);
    AggiungiRiga(fumo.righe, u"Non Fumatore"_qs, d.Fumo[NonFumatore]);
    AggiungiRiga(fumo.righe, u"Ex Fumatore"_qs, d.Fumo[ExFumatore]);
    AggiungiRiga(fumo.righe, u"Non rilevati"_qs, d.Fumo[FumoNonRilevato]);
    pagine << fumo;

    PaginaDeterminanti alcol{u"alcol", u"Consumo Alcol"_qs, u"Situazione", u"N° Visite", u"% Visite", u"Consumo alcol", 6,
                 u"alcol", u"graficoAlcol", {}};
    // The rows depend on what the visits contain, so there may be none; the total is then 0 and
    // nothing is listed under it. A blank text would leave its row without a label, hence the
    // replacement.
    for (const VoceDeterminante &v : d.Alcol)
        AggiungiRiga(alcol.righe, v.testo.trimmed().isEmpty() ? u"Non rilevati"_qs : v.testo, v.conta);
    pagine << alcol;

    PaginaDeterminanti frutta{u"fruttaVerdura", u"Frutta e verdura [porzioni/gg.]"_qs, u"Porzioni/gg.", u"N° Visite",
                  u"% Visite", u"Consumo frutta/verdura", 7, u"fruttaverdura", u"graficoFruttaVerdura", {}};
    // The padded text served the sorting, which would otherwise put 10 before 2; going through int
    // drops the padding, so 02 is shown as 2.
    for (const VoceDeterminante &v : d.Frutta)
        AggiungiRiga(frutta.righe, QString::number(v.testo.toInt()), v.conta);
    pagine << frutta;

    PaginaDeterminanti attivita{u"attivitaMotoria", u"Riepilogo Attivita' motoria [h/sett.]"_qs, u"h/sett.", u"N° Visite",
                    u"% Visite", u"Attivita' motoria", 8, u"attivitamotoria", u"graficoAttivitaMotoria", {}};
    // This page has no separate row for missing values: the class AttivitaNonRilevata is the one
    // shown as 0 hours.
    AggiungiRiga(attivita.righe, u"0"_qs, d.Attivita[AttivitaNonRilevata]);
    AggiungiRiga(attivita.righe, u"< 2"_qs, d.Attivita[AttivitaSotto2]);
    AggiungiRiga(attivita.righe, u"2 - 3,5"_qs, d.Attivita[AttivitaDa2a35]);
    AggiungiRiga(attivita.righe, u"3,5 - 5"_qs, d.Attivita[AttivitaDa35a5]);
    AggiungiRiga(attivita.righe, u"> 5"_qs, d.Attivita[AttivitaDa5]);
    pagine << attivita;
    return pagine;
}

// The share with one decimal; a page without a total shows 0 rather than dividing by it.
QString Percentuale(int conta, int totale)
{
    // The product is done in double, so no fraction is lost: 1 of 8 gives 12,5%. Each share is
    // rounded on its own, so three equal rows show 33,3% each and add up to 99,9%.
    return UnDecimale(totale > 0 ? double(conta) * 100.0 / totale : 0.0) + u'%';
}

// One page: the table before its bookmark, then its pie at the chart bookmark. The picture
// is drawn in the private folder, not in the program's.
void ScriviPagina(TDocumentoWord &doc, const PaginaDeterminanti &p, const QTemporaryDir &immagini)
{
    const QString punto = Utf16(p.segnalibro);
    // A template may leave a page out by not having its table bookmark: that is no error.
    if (!doc.EsisteSegnalibro(punto))
        return;
    const QString segnalibroGrafico = Utf16(p.segnalibroGrafico);
    if (!doc.EsisteSegnalibro(segnalibroGrafico))
        Verifica(Esito::fallito(u"Il documento non ha il segnalibro "_qs + segnalibroGrafico + u'.'));
    // The page's table takes its font from the insertion point.
    doc.ImpostaCarattereSegnalibro(punto, kCarattereTabelle);
    TTabellaWord t;
    Verifica(AggiungiTabellaSegnalibro(doc, u"test1"_qs, punto, 3, 6, t));
    ImpostaBordiTabella(t, kColoreBordiTabella);
    // Current row, passed to AggiungiRigaTabella, the only call here that can advance it. The
    // table grows as 1 title, 2 empty band, 3 headings, 4 total, 5 onwards the rows of the page.
    int riga = 1;
    const bool imc = punto == u"IMC"_qs;
    // The body-mass names get a wider first column; both layouts add up to 300, so the tables keep
    // the same width.
    const double larghezze[] = {imc ? 220.0 : 100.0, imc ? 40.0 : 100.0, imc ? 40.0 : 100.0};
    for (int c = 1; c <= 3; ++c) {
        Verifica(ImpostaDimensioneCarattereCella(t, 1, c, 11));
        Verifica(ImpostaLarghezzaCella(t, 1, c, larghezze[c - 1]));
    }
    Verifica(AllineaCellaSinistra(t, 1, 1));
    Verifica(AllineaCellaDestra(t, 1, 2));
    Verifica(AllineaCellaDestra(t, 1, 3));
    Verifica(ImpostaAltezzaRiga(t, 1, kAltezzaRigaTabella));
    Verifica(AggiungiRigaTabella(t, riga, false));
    // Row 1 becomes the title across the table.
    Verifica(ImpostaAltezzaRiga(t, 1, 18));
    Verifica(ImpostaDimensioneCarattereCella(t, 1, 1, 16));
    Verifica(ScriviCella(t, 1, 1, p.titolo));
    Verifica(ImpostaGrassettoCella(t, 1, 1, true));
    Verifica(ImpostaSfondoCella(t, 1, 1, kSfondoTitoloTabella));
    Verifica(UnisciCelle(t, 1, 1, 1, 3));
    Verifica(AllineaCellaCentro(t, 1, 1));
    Verifica(AggiungiRigaTabella(t, riga, false));
    Verifica(UnisciCelle(t, 2, 1, 2, 3));
    Verifica(ScriviCella(t, 3, 1, Utf16(p.colonna1)));
    Verifica(ScriviCella(t, 3, 2, Utf16(p.colonna2)));
    Verifica(ScriviCella(t, 3, 3, Utf16(p.colonna3)));
    Verifica(AggiungiRigaTabella(t, riga, false));
    Verifica(AllineaCellaSinistra(t, 3, 1));
    Verifica(AllineaCellaDestra(t, 3, 2));
    Verifica(AllineaCellaDestra(t, 3, 3));
    // The total comes from the rows themselves, not from TotaleDipendenti: pages built on visits
    // may count fewer people, and the shares must refer to the numbers listed.
    int totale = 0;
    for (const RigaPagina &r : p.righe)
        totale += r.conta;
    Verifica(ScriviCella(t, riga, 2, QString::number(totale)));
    Verifica(ScriviCella(t, riga, 3, u"100%"_qs));
    Verifica(AggiungiRigaTabella(t, riga, false));
    QList<std::pair<QString, int>> voci;
    for (const RigaPagina &r : p.righe) {
        Verifica(ScriviCella(t, riga, 1, r.etichetta));
        Verifica(ScriviCella(t, riga, 2, QString::number(r.conta)));
        Verifica(ScriviCella(t, riga, 3, Percentuale(r.conta, totale)));
        Verifica(AggiungiRigaTabella(t, riga, false));
        voci.append({r.etichettaGrafico, r.conta});
    }
    GraficoRelazione *grafico = GetGraficoRelazione();
    const QString file = immagini.filePath(Utf16(p.fileGrafico) + u".jpg"_qs);
    // Without a chart service, or when the picture cannot be saved, the page keeps its table and
    // goes on; a picture that was saved but cannot be inserted stops the report.
    if (grafico && grafico->SalvaGrafico(Utf16(p.titoloGrafico), voci, p.tipoGrafico, file))
        Verifica(InserisciImmagineSegnalibro(doc, file, segnalibroGrafico));
    // Not reached when the insertion throws; the picture then goes with the temporary folder.
    QFile::remove(file);
}

Esito ErroreDocumentoDeterminanti(const QString &motivo)
{
    return Esito::fallito(u"Sono occorsi i seguenti errori: "_qs + motivo);
}

} // namespace

Esito TDeterminantiSalute::GeneraDocumento(const QString &modello, const QString &destinazione, int formato) const
{
    if (formato != 1 && formato != 2)
        return Esito::fallito(u"I determinanti della salute si producono solo come documento o come PDF."_qs);
    // Holds the working copy and the pictures and is deleted on every return. It is declared
    // before doc, which is therefore destroyed first.
    QTemporaryDir lavoro;
    if (!lavoro.isValid())
        return Esito::fallito(u"Impossibile creare una cartella temporanea."_qs, lavoro.errorString());
    // A ".doc" template is filled in its DOCX form, converted once.
    QString prototipo = modello;
    if (QFileInfo::exists(modello))
        if (Esito e = documents::PrototipoModerno(modello, prototipo); !e)
            return ErroreDocumentoDeterminanti(e.messaggio);
    const QString copia = lavoro.filePath(u"determinanti.docx"_qs);
    QStringList log;
    if (!core::CopiaFile(prototipo, copia, log))
        return Esito::fallito(u"Sono occorsi errori durante la copia del prototipo della relazione nella sua "
                              "destinazione: \n"_qs
                              + log.join(u'\n'));
    TDocumentoWord doc;
    if (Esito e = doc.Apri(copia); !e)
        return ErroreDocumentoDeterminanti(e.messaggio);
    try {
        for (const PaginaDeterminanti &p : Pagine(*this))
            ScriviPagina(doc, p, lavoro);
    } catch (const DeterminantiInterrotti &f) {
        // The half-filled document is dropped here: nothing has been saved at the destination yet.
        return ErroreDocumentoDeterminanti(f.esito.messaggio);
    }
    const QString anno = QString::number(Anno);
    const std::pair<const char16_t *, QString> segnalibri[] = {
        {u"nomeDottore", NomeDottore},
        {u"specializzazione", Specializzazione},
        {u"secondaRiga", SecondaRiga},
        {u"nomeAzienda", NomeAzienda},
        {u"nomeAzienda2", NomeAzienda},
        {u"indirizzoAzienda", IndirizzoAzienda},
        {u"stabilimentoAzienda", StabilimentoAzienda},
        {u"attivitaAzienda", AttivitaAzienda},
        {u"annoRelazione1", anno},
        {u"annoRelazione2", anno},
        {u"dataStampa", documents::DataRelazione(core::Oggi())},
        {u"firma", Firma},
    };
    for (const auto &[nome, valore] : segnalibri)
        ScriviSegnalibro(doc, valore, QString::fromUtf16(nome));
    core::GetAvanzamento().ImpostaTesti(u"Generazione stampa"_qs, {}, {});
    const QString firma = core::GetFileFirmaDottore(NomeMedicoAzienda);
    if (!firma.isEmpty() && QFileInfo::exists(firma))
        if (Esito e = InserisciImmagineSegnalibro(doc, firma, u"immagine_firma_dottore"_qs); !e)
            return ErroreDocumentoDeterminanti(e.messaggio);
    // The PDF keeps the filled document beside it, under its name with the document's
    // extension; the folder keeps its letter case.
    const QFileInfo info(destinazione);
    // completeBaseName cuts only the last extension: for determinanti.2024.pdf the document is
    // determinanti.2024.docx and the PDF determinanti.2024.PDF.
    const QString documento =
        formato == 2 ? info.dir().filePath(info.completeBaseName() + u'.' + QFileInfo(copia).suffix()) : destinazione;
    // The old file is removed only now, after the filling has succeeded, so the failures above
    // leave it in place. From here on a failed save or conversion does not bring it back.
    QFile::remove(destinazione);
    if (Esito e = doc.Salva(documento); !e)
        return ErroreDocumentoDeterminanti(e.messaggio);
    QString prodotto = documento;
    if (formato == 2) {
        prodotto = info.dir().filePath(info.completeBaseName() + u".PDF"_qs);
        // The conversion shows its own failure.
        if (!documents::GeneraPDF(documento, prodotto))
            return Esito::fallito(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF."_qs);
    }
    (void)core::ApriFile(prodotto);
    // The report exists by now, so a viewer that does not open does not make it a failure.
    return Esito::riuscito();
}

} // namespace vorkan::reports

/*
 * Appends one production unit to the outgoing INAIL communication, taking its identification from
 * INAIL's own unit and its figures from the yearly data. CompilaUnitaProduttiva drives the helpers
 * section by section: company, diseases, surveillance, risks, then alcohol and drugs. The views
 * they receive are light handles on one document, so they are passed by value and still write into
 * it. An element is appended when first reached, so the order of the calls and of the table rows
 * is the order of the output.
 */
#include "statutory/compilaunitaproduttiva.h"

#include "core/base/conversioni_sicure.h"

#include <initializer_list>

namespace vorkan::statutory {

using namespace inail;

namespace {

// The texts are stored with their entity names: the writer escapes their ampersand,
// except for "&gt;", which it turns back.
const QString kDescrizioneOccupati =
    u"Numero lavoratori compilato dal medico competente perch&egrave; non fornito dal datore di lavoro"_qs;
const QString kControllati = u"N. lav. Controllati nell'anno con test di screening"_qs;
const QString kInviati = u"N. lavoratori inviati presso SERT o Centro Alcologico"_qs;
const QString kConfermati = u"N. casi di dipendenza confermati dal Centro Specialistico (anche se riferiti a "
                            "controlli richiesti nell'anno precedente)"_qs;

QString Numero(int n) { return QString::number(n); }

// The view comes by value but refers to the same node, so the counts reach the document. Each
// setter replaces the earlier text, which lets CompilaMalattie write a sum over a first figure.
void Scrivi(TXMLConteggio conteggio, int maschi, int femmine)
{
    conteggio.SetMaschi(Numero(maschi));
    conteggio.SetFemmine(Numero(femmine));
}

void Scrivi(TXMLConteggio conteggio, const ContatoriSesso &c) { Scrivi(conteggio, c.maschi, c.femmine); }

void Scrivi(TXMLConteggioDescritto conteggio, const QString &descrizione, const ContatoriSesso &c)
{
    conteggio.SetDescrizione(descrizione);
    Scrivi(TXMLConteggio(conteggio), c);
}

// dati is INAIL's company, read only for its two descriptions; azienda is the one being filled.
// The head counts come from o, not from INAIL's file.
void CompilaAzienda(const TOggetto_Allegato3B_2016 &o, const TXMLAzienda &dati, const TXMLAzienda &azienda,
                    bool numeroDalMedico)
{
    TXMLLavoratoriOccupati31 occupati31 = azienda.LavoratoriOccupati31();
    occupati31.SetDescrizione(dati.LavoratoriOccupati31().GetDescrizione());
    occupati31.SetMaschi(o.Maschi3006);
    occupati31.SetFemmine(o.Femmine3006);
    TXMLLavoratoriOccupati32 occupati32 = azienda.LavoratoriOccupati32();
    occupati32.SetDescrizione(dati.LavoratoriOccupati32().GetDescrizione());
    occupati32.SetMaschi(o.Maschi3112);
    occupati32.SetFemmine(o.Femmine3112);
    TXMLLavoratoriOccupati occupati = azienda.LavoratoriOccupati();
    occupati.SetDescrizione(kDescrizioneOccupati);
    occupati.SetTesto(numeroDalMedico ? u"SI"_qs : u"NO"_qs);
}

// Writes one malattia element for each distinct identifier and adds later entries with that
// identifier to it. An entry that fails the check or the lookup leaves its message and does not
// stop the others.
void CompilaMalattie(const TOggetto_Allegato3B_2016 &o, TXMLMalattieProfessionali malattie,
                     const TabelleTipologiche &tabelle, QStringList &messaggi)
{
    // Present even without diseases.
    malattie.SetTesto({});
    QStringList scritti;
    for (const TRecMalPro &voce : o.MalattieProfessionali) {
        // Only the part before the first " - " is the identifier: "X - Y - Z" gives "X". Without a
        // separator the whole text is taken.
        const qsizetype separatore = voce.testo.indexOf(u" - "_qs);
        const QString identificativo = separatore < 0 ? voce.testo : voce.testo.left(separatore);
        QString lista, gruppo, agente, codice, errori;
        if (!services::reports::ControllaCodiceMalattia(identificativo, lista, gruppo, agente, codice, errori)) {
            messaggi << errori;
            continue;
        }
        QString descrizioneAgente, descrizioneMalattia, messaggio;
        if (!CercaMalattiaTabelleTipologiche(tabelle, lista, gruppo, agente, codice, descrizioneAgente,
                                             descrizioneMalattia, messaggio)) {
            messaggi << messaggio;
            continue;
        }
        // These two are written as plain numbers, so "07" becomes "7". They are computed before
        // the branch because the repeat case compares them with the attributes in the same form.
        const QString codAgente = Numero(core::ConvertiStringaIntero(agente));
        const QString codGruppo = Numero(core::ConvertiStringaIntero(gruppo));
        if (!scritti.contains(identificativo)) {
            scritti << identificativo;
            TXMLMalattia m = malattie.Aggiungi();
            m.SetCodLst(lista);
            m.SetCodAgente(codAgente);
            m.SetCodGruppo(codGruppo);
            m.SetCodMalattia(codice);
            m.SetDescAgente(descrizioneAgente);
            m.SetDescMalattia(descrizioneMalattia);
            Scrivi(TXMLConteggio(m), voce.conta);
            continue;
        }
        for (int i = 0; i < malattie.Conta(); ++i) {
            TXMLMalattia m = malattie.Elemento(i);
            if (m.GetCodLst() == lista && m.GetCodAgente() == codAgente && m.GetCodGruppo() == codGruppo
                && m.GetCodMalattia() == codice && m.GetDescAgente() == descrizioneAgente
                && m.GetDescMalattia() == descrizioneMalattia) {
                // The stored text is the running total: 2 men and 1 woman followed by 3 and 0
                // leave 5 and 1.
                Scrivi(TXMLConteggio(m), core::ConvertiStringaIntero(m.GetMaschi()) + voce.conta.maschi,
                       core::ConvertiStringaIntero(m.GetFemmine()) + voce.conta.femmine);
                break;
            }
        }
    }
}

// Adds up the listed categories, column 1 for men and column 2 for women.
ContatoriSesso Coppia(const TabellaGiudizi &giudizi, std::initializer_list<int> categorie)
{
    ContatoriSesso c;
    for (int categoria : categorie) {
        c.maschi += giudizi[size_t(categoria)][1];
        c.femmine += giudizi[size_t(categoria)][2];
    }
    return c;
}

// The calls follow kDatiSorveglianza, where 41 stands between 46 and 47; a number not listed there
// makes DatiSorveglianzaSanitaria throw.
void CompilaSorveglianza(const TOggetto_Allegato3B_2016 &o, const TXMLSorveglianzaSanitaria &s)
{
    const TabellaGiudizi &g = o.GiudiziIdoneita;
    Scrivi(s.DatiSorveglianzaSanitaria(44), u"Numero totale lavoratori soggetti a sorveglianza sanitaria"_qs,
           o.Soggetti);
    Scrivi(s.DatiSorveglianzaSanitaria(45),
           u"Numero totale lavoratori visitati con formulazione del giudizio di idoneit&agrave; nell'anno di "
           "riferimento"_qs,
           o.Visitati);
    Scrivi(s.DatiSorveglianzaSanitaria(46), u"Numero lavoratori idonei"_qs, Coppia(g, {1}));
    // These seven, with 1 for the fit, 5 for the temporarily unfit and 4 for the permanently
    // unfit, cover categories 1 to 10 once each, so no category enters two of the four figures.
    Scrivi(s.DatiSorveglianzaSanitaria(41),
           u"Numero lavoratori con idoneit&agrave; parziali ( temporanee e permanenti con prescrizioni e/o "
           "limitazioni )"_qs,
           Coppia(g, {6, 7, 9, 2, 3, 8, 10}));
    Scrivi(s.DatiSorveglianzaSanitaria(47), u"Numero lavoratori temporaneamente inidonei"_qs, Coppia(g, {5}));
    Scrivi(s.DatiSorveglianzaSanitaria(48), u"Numero lavoratori permanentemente inidonei"_qs, Coppia(g, {4}));
}

// Ties an element number of the INAIL file to the program's risk codes summed under it. The two
// numberings are separate: numero 23 is the other risks, whereas code 23 goes to numero 37.
struct RischioInail {
    int numero;
    const char16_t *descrizione;
    // Empty marks the other risks. An initializer_list only points at its values; they last here
    // because kRischi is a namespace-scope array initialized in place.
    std::initializer_list<int> codici;
};

// In the file's order; codes 4, 12, 17 and 21 are not communicated, 23 is the other risks.
const RischioInail kRischi[] = {
    {1, u"Movimentazione manuale dei carichi", {1}},
    {2, u"Sovraccarico biomeccanico arti superiori", {2}},
    {36, u"Rischi Posturali", {22}},
    {3, u"Agenti chimici", {3}},
    {37, u"Agenti cancerogeni", {23}},
    {38, u"Agenti mutageni", {24}},
    {5, u"Amianto", {19}},
    {49, u"Silice", {25}},
    {7, u"Agenti biologici", {5}},
    {8, u"Videoterminali", {6}},
    {9, u"Vibrazioni corpo intero", {7}},
    {10, u"Vibrazioni mano braccio", {8}},
    {11, u"Rumore", {9}},
    {39, u"Campi Elettromagnetici", {10}},
    {12, u"Radiazioni ottiche artificiali", {11}},
    {13, u"Radiazioni ultraviolette naturali", {20}},
    {14, u"Microclima severo", {13}},
    {40, u"Infrasuoni/Ultrasuoni", {14, 15, 26}},
    {21, u"Atmosfere iperbariche", {16}},
    {22, u"Lavoro notturno &gt; 80gg/anno", {18}},
    {23, u"Altri rischi evidenziati da V.R.", {}},
};

// As Coppia, on a risk matrix: numero 40 takes codes 14, 15 and 26, so 2, 0 and 1 men give 3.
ContatoriSesso Somma(const MatriceRischi &m, std::initializer_list<int> codici)
{
    ContatoriSesso c;
    for (int codice : codici) {
        c.maschi += m[size_t(codice)][1];
        c.femmine += m[size_t(codice)][2];
    }
    return c;
}

// Every row is written, zero counts included, so each unit carries all 21 risks. A row added to
// kRischi needs its number in kRischiInail too, otherwise reaching its element throws.
void CompilaRischi(const TOggetto_Allegato3B_2016 &o, const TXMLRischiLavorativi &rischi)
{
    for (const RischioInail &r : kRischi) {
        TXMLEsposizioneRischiLavorativi e = rischi.EsposizioneRischiLavorativi(r.numero);
        e.SetDescrizione(QString::fromUtf16(r.descrizione));
        const bool altri = r.codici.size() == 0;
        // The other risks count each worker once per sex, over all those risks.
        Scrivi(e.LavoratoriSoggettiSorvSanitaria(), altri ? o.AltriRischiSoggetti : Somma(o.SoggettiRischio, r.codici));
        Scrivi(e.LavoratoriVisitati(), altri ? o.AltriRischiVisitati : Somma(o.VisitatiRischio, r.codici));
        Scrivi(e.LavoratoriIdonei(), altri ? o.AltriRischiIdonei : Somma(o.IdoneiRischio, r.codici));
        Scrivi(e.LavoratoriInidonei(), altri ? o.AltriRischiInidonei : Somma(o.InidoneiRischio, r.codici));
    }
}

// Serves adempimenti42 and adempimenti43 alike: NumLavoratori takes the number from the element's
// name, so only the letter is given here.
void CompilaAdempimenti(TXMLAdempimenti a, const QString &descrizione, const ContatoriSesso &controllati,
                        const ContatoriSesso &inviati, const ContatoriSesso &confermati)
{
    a.SetDescrizione(descrizione);
    Scrivi(a.NumLavoratori('a'), kControllati, controllati);
    Scrivi(a.NumLavoratori('b'), kInviati, inviati);
    Scrivi(a.NumLavoratori('c'), kConfermati, confermati);
}

} // namespace

// Only these two characters are touched: "SOCIETÀ N° 5" becomes "SOCIETA N 5", while "à" stays and
// is turned into a numeric reference on writing.
QString PulisciTestoInail(const QString &testo)
{
    QString pulito = testo;
    pulito.replace(u'À', u'A');
    pulito.remove(u'°');
    return pulito;
}

void CompilaUnitaProduttiva(const TOggetto_Allegato3B_2016 &oggetto, const TXMLComunicazioniUnitaProduttive &inail,
                            int indiceInail, int &contatore, TXMLComunicazioniUnitaProduttive &uscita,
                            bool numeroDalMedico, const TabelleTipologiche &tabelle, QStringList &messaggi)
{
    // Read first, so that a wrong index throws before uscita or contatore has changed. An
    // ErroreXml further down leaves the unit appended and contatore already raised.
    const TXMLUnitaProduttiva dati = inail.Elemento(indiceInail);
    TXMLUnitaProduttiva unita = uscita.Aggiungi();
    ++contatore;
    unita.SetId(dati.GetId());
    unita.SetIdAssociazione(dati.GetIdAssociazione());
    unita.SetCodiceFiscale(dati.GetCodiceFiscale());
    unita.SetPartitaIVA(dati.GetPartitaIVA());
    unita.SetDescrizioneAzienda(PulisciTestoInail(dati.GetDescrizioneAzienda()));
    unita.SetDenominazioneUnitaProduttiva(PulisciTestoInail(dati.GetDenominazioneUnitaProduttiva()));
    unita.SetIndirizzoUnitaProduttiva(PulisciTestoInail(dati.GetIndirizzoUnitaProduttiva()));
    unita.SetRuoloMedicoAssociato(dati.GetRuoloMedicoAssociato());

    const TXMLComunicazione comunicazione = unita.Comunicazione();
    CompilaAzienda(oggetto, dati.Comunicazione().Azienda(), comunicazione.Azienda(), numeroDalMedico);
    CompilaMalattie(oggetto, comunicazione.MalattieProfessionali(), tabelle, messaggi);
    CompilaSorveglianza(oggetto, comunicazione.SorveglianzaSanitaria());
    CompilaRischi(oggetto, comunicazione.RischiLavorativi());
    const TXMLAlcoolDroghe alcool = comunicazione.AlcoolDroghe();
    CompilaAdempimenti(alcool.Adempimenti42(), u"Accertamenti assunzione alcol"_qs, oggetto.AlcolControllati,
                       oggetto.AlcolInviatiCentro, oggetto.AlcolDipendenzaConfermata);
    CompilaAdempimenti(alcool.Adempimenti43(), u"Accertamenti assunzione sostanze stupefacenti"_qs,
                       oggetto.DrogheControllati, oggetto.DrogheInviatiSert, oggetto.DrogheDipendenzaConfermata);
}

} // namespace vorkan::statutory

#include "documents/composer/rich/fattura.h"

#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/referenti.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/calcolofattura.h"

#include <algorithm>

namespace vorkan::documents {

using core::Interruttore;
using core::Money;
using namespace services::reports;

namespace {

bool MinoreSenzaMaiuscole(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

template <typename T>
void OrdinaPerChiave(QList<T> &lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const T &a, const T &b) { return MinoreSenzaMaiuscole(a.chiave, b.chiave); });
}

QString EtichettaIva(int aliquota) { return aliquota == 0 ? u"es."_qs : QString::number(aliquota) + u'%'; }
QString Importo(Money importo) { return importo.Rounded(2).ToText(2); }
// "%8.2f" after "€ ".
QString ImportoEuro(Money importo) { return u"€ "_qs + Importo(importo).rightJustified(8); }

class ScritturaFattura
{
public:
    ScritturaFattura(Editor &editor, bool risparmioInchiostro)
        : e(editor)
        , s(ImpostaStiliCarattere(risparmioInchiostro))
    { }
    void Courier(const QString &testo, Stile stile, bool aCapo = true)
    {
        ScriviRiga(e, testo, stile, u"Courier New"_qs, Qt::black, aCapo, J, 10);
    }
    void Verdana(const QString &testo, Stile stile, int dimensione = 10, int allineamento = J)
    {
        ScriviRiga(e, testo, stile, u"Verdana"_qs, Qt::black, true, allineamento, dimensione);
    }
    void Vuote(int volte) { for (int i = 0; i < volte; ++i) Verdana({}, s.StileNormale); }
    void VuotaCourier() { Courier({}, s.StileNormale); }

    Editor &e;
    StiliCarattere s;
};

// The counters of the visit kinds of a detail section.
struct ContatoriTipoVisita {
    int preventive = 0, periodiche = 0, straordinarie = 0;
    void Conta(const QString &tipo)
    {
        switch (core::ConvertiDescrizioneTipoVisita(tipo)) {
        case 1: ++preventive; break;
        case 2: ++periodiche; break;
        case 3: ++straordinarie; break;
        default: break;
        }
    }
    QStringList Righe() const
    {
        return {u"Preventive    : "_qs + FormattaCampo(u"%3d"_qs, preventive),
                u"Periodiche    : "_qs + FormattaCampo(u"%3d"_qs, periodiche),
                u"Straordinarie : "_qs + FormattaCampo(u"%3d"_qs, straordinarie)};
    }
};

QString Numerazione(int numero) { return QString::number(numero).rightJustified(2) + u')'; }

void ScriviContatori(ScritturaFattura &w, const ContatoriTipoVisita &contatori)
{
    for (const QString &riga : contatori.Righe())
        w.Courier(riga, w.s.StileGrassetto);
}

void DettaglioPerEsame(ScritturaFattura &w, QList<TRecInfoVisiteFattura> visite)
{
    OrdinaPerChiave(visite);
    ContatoriTipoVisita contatori;
    QStringList gruppo;
    QString precedente;
    const auto chiudi = [&] {
        if (!gruppo.isEmpty()) {
            std::stable_sort(gruppo.begin(), gruppo.end(), MinoreSenzaMaiuscole);
            for (int i = 0; i < gruppo.size(); ++i) {
                w.Courier(Numerazione(i + 1), w.s.StileNormale, false);
                w.Courier(gruppo[i], w.s.StileNormale);
            }
            if (precedente == u"VISITA MEDICA"_qs) {
                w.VuotaCourier();
                ScriviContatori(w, contatori);
            }
        }
        gruppo.clear();
    };
    for (const TRecInfoVisiteFattura &v : visite) {
        if (v.chiave != precedente) {
            chiudi();
            w.VuotaCourier();
            w.Courier(v.chiave.toUpper(), w.s.StileGrassetto);
            w.VuotaCourier();
            precedente = v.chiave;
        }
        QString riga = v.dipendente + u" - "_qs + DataDocumento(v.dataVisita);
        if (!v.tipoVisita.isEmpty())
            riga += u" ("_qs + v.tipoVisita + u')';
        contatori.Conta(v.tipoVisita);
        gruppo << riga;
    }
    chiudi();
}

void DettaglioPerDipendente(ScritturaFattura &w, QList<TRecInfoVisiteFattura> visite)
{
    for (TRecInfoVisiteFattura &v : visite)
        v.chiave = v.dipendente + u'=' + v.esame;
    OrdinaPerChiave(visite);
    ContatoriTipoVisita contatori;
    QString precedente;
    bool primo = true;
    int numero = 0;
    for (const TRecInfoVisiteFattura &v : visite) {
        const QString dipendente = v.chiave.section(u'=', 0, 0);
        if (primo || dipendente != precedente) {
            w.VuotaCourier();
            w.Courier(dipendente, w.s.StileGrassetto);
            w.VuotaCourier();
            numero = 0;
            precedente = dipendente;
            primo = false;
        }
        w.Courier(Numerazione(++numero), w.s.StileNormale, false);
        w.Courier(DataDocumento(v.dataVisita), w.s.StileNormale, false);
        w.Courier(u" - "_qs, w.s.StileNormale, false);
        if (!v.tipoVisita.isEmpty()) {
            w.Courier(v.esame, w.s.StileNormale, false);
            w.Courier(u" ("_qs, w.s.StileNormale, false);
            w.Courier(v.tipoVisita, w.s.StileNormale, false);
            w.Courier(u")"_qs, w.s.StileNormale);
            contatori.Conta(v.tipoVisita);
        } else {
            w.Courier(v.esame, w.s.StileNormale);
        }
    }
    w.VuotaCourier();
    ScriviContatori(w, contatori);
}

void SoloNomi(ScritturaFattura &w, QList<TRecInfoVisiteFattura> visite)
{
    OrdinaPerChiave(visite);
    w.VuotaCourier();
    QString precedente;
    bool primo = true;
    for (const TRecInfoVisiteFattura &v : visite) {
        if (primo || v.chiave != precedente)
            w.Courier(v.chiave, w.s.StileGrassetto);
        precedente = v.chiave;
        primo = false;
    }
    w.VuotaCourier();
}

void DettaglioVaccinazioni(ScritturaFattura &w, QList<TRecInfoVaccinazioniFattura> vaccinazioni)
{
    std::stable_sort(vaccinazioni.begin(), vaccinazioni.end(),
                     [](const auto &a, const auto &b) { return MinoreSenzaMaiuscole(a.dipendente, b.dipendente); });
    w.VuotaCourier();
    w.VuotaCourier();
    w.Courier(u"DETTAGLIO VACCINAZIONI"_qs, w.s.StileNormale);
    w.Courier(QString(22, u'='), w.s.StileNormale);
    w.VuotaCourier();
    for (const TRecInfoVaccinazioniFattura &v : vaccinazioni) {
        w.Courier(v.dipendente, w.s.StileGrassetto, false);
        w.Courier(u" - "_qs, w.s.StileNormale, false);
        w.Courier(DataDocumento(v.dataVaccinazione), w.s.StileNormale, false);
        w.Courier(u" ("_qs, w.s.StileNormale, false);
        w.Courier(v.vaccinazione, w.s.StileNormale, false);
        w.Courier(u")"_qs, w.s.StileNormale);
    }
}

QString RigaColonne(const QString &descrizione, const QString &quantita, const QString &unitario,
                    const QString &totale, const QString &iva)
{
    return descrizione.leftJustified(35) + Spazi(3) + quantita.rightJustified(6) + Spazi(3) + unitario.rightJustified(10)
           + Spazi(3) + totale.rightJustified(10) + Spazi(3) + iva.rightJustified(4);
}

QString RigaFattura(const QString &descrizione, const QString &unita, const QString &quantita, Money unitario,
                    Money totale, int aliquota)
{
    return descrizione.left(35).leftJustified(35) + u"   "_qs + unita + quantita.rightJustified(3) + u"   €"_qs
           + Importo(unitario).rightJustified(9) + u"   €"_qs + Importo(totale).rightJustified(9) + u"    "_qs
           + EtichettaIva(aliquota);
}

QString RigaTotale(const QString &etichetta, Money importo)
{
    return Spazi(38) + etichetta.rightJustified(20) + ImportoEuro(importo).rightJustified(12);
}

} // namespace

core::Esito ScriviFattura(Editor &editor, records::TR_Azienda &azienda, const OpzioniFattura &o,
                          ElementiFattura &elementi)
{
    ContestoComposizione &contesto = editor.Contesto();
    core::Database *db = contesto.Db();
    const bool elenco = contesto.Variante(Interruttore::VarianteFatturaElencoPrestazioni);

    // Everything is read and computed first, so that a failure writes nothing.
    QStringList errori;
    VisiteFattura visite;
    QList<ServizioFattura> servizi;
    QList<SopralluogoFattura> sopralluoghi;
    QList<TRecInfoVaccinazioniFattura> vaccinazioni;
    Money prezzoVaccinazione;
    int ivaVaccinazione = 0;
    const int codice = azienda.GetCOD_AZI();
    bool letto = CaricaVisiteFattura(codice, o.reparto, o.statoFatturazione, o.da, o.a, visite, errori, db)
                 && CaricaServiziFattura(codice, o.statoFatturazione, servizi, o.da, o.a, errori, db);
    if (letto && o.elaboraSopralluoghi)
        letto = CaricaSopralluoghiFattura(codice, o.statoFatturazione, sopralluoghi, o.da, o.a, errori, db);
    if (letto && o.elaboraVaccinazioni)
        letto = CaricaVaccinazioniFattura(codice, o.statoFatturazione, vaccinazioni, o.da, o.a, prezzoVaccinazione,
                                          ivaVaccinazione, errori, db);
    if (!letto)
        return core::Esito::fallito(errori.join(u"\r\n"_qs));

    OrdinaPerChiave(visite.gruppi);
    std::stable_sort(sopralluoghi.begin(), sopralluoghi.end(),
                     [](const SopralluogoFattura &a, const SopralluogoFattura &b) { return a.data > b.data; });
    const int numeroVaccinazioni = int(vaccinazioni.size());

    const records::TR_Personalizzazioni *p = contesto.PersonalizzazioniAttuali();
    ImpostazioniCalcoloFattura impostazioni;
    impostazioni.cassaPrevidenza = p && p->GetGEST_CASSA_PREV();
    impostazioni.percentualeCassa = p ? p->GetPERC_CASSA_PREV() : QString();
    impostazioni.ritenutaAcconto = p && p->GetGES_RITENUTA_ACCONTO();
    impostazioni.senzaBollo = contesto.Variante(Interruttore::VarianteFatturaSenzaBollo);
    const QList<RigaCalcoloFattura> righe =
        RigheCalcoloFattura(visite.gruppi, servizi, sopralluoghi, numeroVaccinazioni, prezzoVaccinazione, ivaVaccinazione);
    CalcoloFattura calcolo;
    QString errore;
    if (!CalcolaFattura(righe, impostazioni, calcolo, errore))
        return core::Esito::fallito(errore);
    const bool sanMarino = contesto.SanMarino();

    ScritturaFattura w(editor, o.risparmioInchiostro);
    const StiliCarattere &s = w.s;
    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(editor); !esito)
            return esito;
    }
    if (!elenco) {
        OpzioniIntestazione intestazione;
        intestazione.stampaDatiMedico = intestazione.stampaPartitaIva = intestazione.stampaCodiceFiscale =
            intestazione.stampaIndirizzo = intestazione.righeVuoteFinali = true;
        ScriviIntestazione(editor, o.tipoDocumento, intestazione);
    }

    // Addressee, number and period.
    const QString etichettaIva = sanMarino ? u"C.O.E.: "_qs : u"Partita IVA: "_qs;
    w.Verdana(u"Spett.le"_qs, s.StileGrassetto, 14);
    if (azienda.GetCOD_REF() != 0) {
        const records::TR_Referente &r = *azienda.GetReferente();
        w.Verdana(r.GetNOM_REF(), s.StileGrassetto, 14);
        w.Verdana(r.GetIND_LEG(), s.StileGrassetto, 14);
        w.Verdana(r.GetCAP_LEG() + u' ' + r.GetCOM_LEG() + u" ("_qs + r.GetPRO_LEG() + u')', s.StileGrassetto, 14);
        w.Verdana(etichettaIva + r.GetPAR_IVA(), s.StileGrassetto, 14);
    } else {
        w.Verdana(azienda.GetNOM_AZI(), s.StileGrassetto, 14);
        w.Verdana(azienda.GetIND_LEG(), s.StileGrassetto, 14);
        w.Verdana(azienda.GetCAP_LEG() + u' ' + azienda.GetCOM_LEG() + u" ("_qs + azienda.GetPRO_LEG() + u')',
                  s.StileGrassetto, 14);
        w.Verdana(etichettaIva + azienda.GetPAR_IVA(), s.StileGrassetto, 14);
    }
    if (contesto.Variante(Interruttore::VarianteFatturaRecapitiDestinatario)) {
        w.Verdana(azienda.GetEMAIL(), s.StileGrassetto);
        w.Verdana(azienda.GetCOD_DES(), s.StileGrassetto);
    }
    w.Vuote(2);
    if (!elenco) {
        const QString titolo =
            contesto.Variante(Interruttore::ClienteAvvisoParcella) ? u"Avviso parcella"_qs : u"Fattura"_qs;
        const QString numero = o.numero.isEmpty() ? u"_____"_qs : o.numero;
        const QString anno = o.anno != 0 ? u'/' + QString::number(o.anno) : QString();
        const QString data = o.dataFattura.isValid() ? DataDocumento(o.dataFattura) : u"__/__/_____"_qs;
        w.Verdana(titolo + u" n. "_qs + numero + anno + u" del "_qs + data, s.StileGrassetto, 12);
        w.Vuote(2);
    }
    w.Verdana(u"Periodo "_qs + DataDocumento(o.da) + u" - "_qs + DataDocumento(o.a), s.StileGrassetto, 12, C);
    w.Vuote(2);

    // Column header and lines.
    if (elenco) {
        w.Courier(u"DESCRIZIONE"_qs.leftJustified(35) + Spazi(3) + u"QUANT."_qs + Spazi(3), s.StileGrassetto);
        w.Courier(u"==========="_qs.leftJustified(35) + Spazi(3) + u"======"_qs + Spazi(3), s.StileGrassetto);
    } else {
        w.Courier(RigaColonne(u"DESCRIZIONE"_qs, u"QUANT."_qs, u"IMPORTO S."_qs, u"IMPORTO T."_qs, u"%IVA"_qs),
                  s.StileGrassetto);
        w.Courier(RigaColonne(u"==========="_qs, u"======"_qs, u"=========="_qs, u"=========="_qs, u"===="_qs),
                  s.StileGrassetto);
    }
    w.VuotaCourier();
    QStringList senzaPrezzo;
    for (const GruppoEsameFattura &g : visite.gruppi) {
        if (!g.nelListino)
            senzaPrezzo << u"Esame senza prezzo nel listino dell'azienda: "_qs + g.chiave;
        const QString descrizione = g.chiave.toUpper();
        if (elenco)
            w.Courier(descrizione.left(35).leftJustified(35) + u"   nr."_qs + QString::number(g.visite).rightJustified(3),
                      s.StileGrassetto);
        else
            w.Courier(RigaFattura(descrizione, u"nr."_qs, QString::number(g.visite), g.prezzo, g.prezzo * g.visite, g.iva),
                      s.StileGrassetto);
    }
    for (const ServizioFattura &sv : servizi) {
        const QString descrizione = sv.chiave + u" del "_qs + DataDocumento(sv.data);
        const QString unita = sv.ore != 0 ? u"ore"_qs : sv.quantita != 0 ? u"nr."_qs : QString();
        const QString quantita = sv.ore != 0          ? FormattaNumero(u"##.#"_qs, sv.ore)
                                 : sv.quantita != 0 ? QString::number(sv.quantita)
                                                    : QString();
        w.Courier(RigaFattura(descrizione, unita.leftJustified(3), quantita, sv.prezzo,
                              sv.prezzo.Times(QuantitaServizio(sv)), sv.iva),
                  s.StileGrassetto);
    }
    for (const SopralluogoFattura &sp : sopralluoghi)
        w.Courier(RigaFattura(sp.chiave, u"nr."_qs, u"1"_qs, sp.prezzo, sp.prezzo, sp.iva), s.StileGrassetto);
    if (o.elaboraVaccinazioni && numeroVaccinazioni > 0)
        w.Courier(RigaFattura(u"Vaccinazioni"_qs, u"nr."_qs, QString::number(numeroVaccinazioni), prezzoVaccinazione,
                              prezzoVaccinazione * numeroVaccinazioni, ivaVaccinazione),
                  s.StileGrassetto);

    if (!elenco) {
        w.Vuote(2);
        w.Courier(Spazi(36) + Spazi(3) + u"IMPONIBILE"_qs.rightJustified(10) + Spazi(3) + u"%IVA"_qs + Spazi(3)
                      + u"IMPORTO IVA"_qs,
                  s.StileGrassetto);
        w.Courier(Spazi(36) + Spazi(3) + u"=========="_qs + Spazi(3) + u"===="_qs + Spazi(3) + u"==========="_qs,
                  s.StileGrassetto);
        // The rates in the order the lines first show them.
        QList<int> ordine;
        for (const RigaCalcoloFattura &r : righe)
            if (!ordine.contains(r.aliquota))
                ordine << r.aliquota;
        for (int aliquota : ordine) {
            const auto it = std::find_if(calcolo.riepiloghi.cbegin(), calcolo.riepiloghi.cend(),
                                         [&](const RiepilogoAliquota &r) { return r.aliquota == aliquota; });
            w.Courier(Spazi(36) + Spazi(3) + ImportoEuro(it->imponibile).rightJustified(10) + Spazi(3)
                          + EtichettaIva(aliquota).rightJustified(4) + Spazi(3)
                          + ImportoEuro(it->imposta).rightJustified(11),
                      s.StileGrassetto);
        }
        w.Vuote(2);
        w.Courier(RigaTotale(u"TOTALE IMPONIBILE.."_qs, calcolo.imponibile), s.StileGrassetto);
        if (impostazioni.cassaPrevidenza)
            w.Courier(RigaTotale(u"CASSA PREVIDENZA..."_qs, calcolo.contributoCassa), s.StileGrassetto);
        w.Courier(RigaTotale(u"TOTALE IVA........."_qs, calcolo.iva), s.StileGrassetto);
        if (impostazioni.ritenutaAcconto)
            w.Courier(RigaTotale(u"RITENUTA D'ACCONTO."_qs, calcolo.ritenuta), s.StileGrassetto);
        if (!impostazioni.senzaBollo)
            w.Courier(RigaTotale(u"BOLLO.............."_qs, calcolo.bollo), s.StileGrassetto);
        w.Courier(RigaTotale(u"TOTALE FATTURA....."_qs, calcolo.nettoAPagare), s.StileGrassetto);
        elementi.totale = calcolo.nettoAPagare;
    }

    // Notes and payment.
    if (o.esenteIva) {
        w.Vuote(3);
        w.Verdana(u"Esente IVA ai sensi dell'art. 10 comma 1, n. 18 del DPR 633/1972."_qs, s.StileNormale, 8);
    }
    if (o.bolloOriginale) {
        w.Vuote(1);
        w.Verdana(u"Imposta di bollo assolta con apposizione sull'originale con identificativo n. "_qs, s.StileNormale, 8);
    }
    if (o.stampaModalitaPagamento) {
        const core::DatiTitolare &titolare = contesto.Impostazioni().Titolare();
        w.Vuote(3);
        w.Verdana(u"Modalità pagamento"_qs, s.StileGrassettoSottolineato);
        w.Vuote(1);
        w.Verdana(u"Bonifico bancario intestato a:"_qs, s.StileGrassetto);
        w.Verdana(titolare.nome, s.StileNormale);
        w.Verdana(u"Banca : "_qs + titolare.banca, s.StileNormale);
        w.Verdana(u"IBAN : "_qs + titolare.iban, s.StileNormale);
    }

    if (o.dettaglioVisite || o.dettaglioVisitePerDipendente || o.soloNomiDipendenti) {
        w.VuotaCourier();
        w.VuotaCourier();
        w.Courier(u"DETTAGLIO VISITE"_qs, s.StileNormale);
        w.Courier(QString(16, u'='), s.StileNormale);
        if (o.dettaglioVisite)
            DettaglioPerEsame(w, visite.perEsame);
        else if (o.dettaglioVisitePerDipendente)
            DettaglioPerDipendente(w, visite.perDipendente);
        else
            SoloNomi(w, visite.perDipendente);
    }
    if (o.elaboraVaccinazioni)
        DettaglioVaccinazioni(w, vaccinazioni);

    OrdinaPerChiave(visite.perEsame);
    elementi.esami = visite.gruppi;
    elementi.visitePerEsame = visite.perEsame;
    elementi.vaccinazioni = vaccinazioni;
    elementi.servizi = servizi;
    elementi.sopralluoghi = sopralluoghi;
    // The invoice goes to the customer: the missing prices are the user's to know only.
    if (!senzaPrezzo.isEmpty())
        core::MostraMessaggio(senzaPrezzo.join(u"\r\n"_qs), {core::mbOk}, core::TipoMessaggio::Informazioni);
    return core::Esito::riuscito();
}

} // namespace vorkan::documents

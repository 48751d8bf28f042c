/*
 * Collects the data of one invoice, has it calculated, and writes its detail lines.
 * CaricaDatiFattura reads visits, services and, when chosen, inspections and vaccinations, sorts
 * what the later steps need in order and turns it into calculation rows. The detail functions take
 * the loaded lists and build rows with a bold and a normal part, which TestoDettaglioFattura
 * flattens to plain text. The sorts are stable, and those on texts ignore letter case.
 */
#include "documents/composer/datifattura.h"

#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/testibase.h"
#include "records/settings/personalizzazioni.h"

#include <algorithm>

namespace vorkan::documents {

using namespace services::reports;

namespace {

bool MinoreSenzaMaiuscole(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

template <typename T>
void OrdinaPerChiave(QList<T> &lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const T &a, const T &b) { return MinoreSenzaMaiuscole(a.chiave, b.chiave); });
}

// Tallies visits by the code their type description converts to; a description that converts to
// any other code is left out of the three totals.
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
    void Scrivi(QList<RigaDettaglioFattura> &righe) const
    {
        // Counts take three places, so 7 is written as "Preventive    :   7" and the figures line
        // up.
        righe << RigaDettaglioFattura{u"Preventive    : "_qs + FormattaCampo(u"%3d"_qs, preventive), {}}
              << RigaDettaglioFattura{u"Periodiche    : "_qs + FormattaCampo(u"%3d"_qs, periodiche), {}}
              << RigaDettaglioFattura{u"Straordinarie : "_qs + FormattaCampo(u"%3d"_qs, straordinarie), {}};
    }
};

RigaDettaglioFattura Numerata(int numero, const QString &testo)
{
    return {{}, QString::number(numero).rightJustified(2) + u')' + testo};
}

// The list is taken by value, so the sort here leaves the caller's order alone. Sorting by key
// brings the visits of an exam together; a change of key closes the running group and opens the
// next.
void PerEsame(QList<TRecInfoVisiteFattura> visite, QList<RigaDettaglioFattura> &righe)
{
    OrdinaPerChiave(visite);
    ContatoriTipoVisita contatori;
    QStringList gruppo;
    QString precedente;
    const auto chiudi = [&] {
        if (!gruppo.isEmpty()) {
            // Rows start with the worker's name, so this puts them in name order; it has to happen
            // before the numbers are given.
            std::stable_sort(gruppo.begin(), gruppo.end(), MinoreSenzaMaiuscole);
            for (int i = 0; i < gruppo.size(); ++i)
                righe << Numerata(i + 1, gruppo[i]);
            // precedente still names the group being closed, so the loop must change it only after
            // calling chiudi(). The totals follow the medical visits group alone.
            if (precedente == u"VISITA MEDICA"_qs) {
                righe << RigaDettaglioFattura{};
                contatori.Scrivi(righe);
            }
        }
        gruppo.clear();
    };
    for (const TRecInfoVisiteFattura &v : visite) {
        if (v.chiave != precedente) {
            chiudi();
            righe << RigaDettaglioFattura{} << RigaDettaglioFattura{v.chiave.toUpper(), {}} << RigaDettaglioFattura{};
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

void PerDipendente(QList<TRecInfoVisiteFattura> visite, QList<RigaDettaglioFattura> &righe)
{
    // The key received is replaced: worker, "=", exam sorts by worker first and by exam within the
    // worker, and section() below takes the worker's name back out.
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
            righe << RigaDettaglioFattura{} << RigaDettaglioFattura{dipendente, {}} << RigaDettaglioFattura{};
            numero = 0;
            precedente = dipendente;
            primo = false;
        }
        QString testo = DataDocumento(v.dataVisita) + u" - "_qs + v.esame;
        if (!v.tipoVisita.isEmpty()) {
            testo += u" ("_qs + v.tipoVisita + u')';
            contatori.Conta(v.tipoVisita);
        }
        righe << Numerata(++numero, testo);
    }
    righe << RigaDettaglioFattura{};
    // The totals cover all workers together, unlike the row numbers, which restart at each
    // heading.
    contatori.Scrivi(righe);
}

void SoloNomi(QList<TRecInfoVisiteFattura> visite, QList<RigaDettaglioFattura> &righe)
{
    OrdinaPerChiave(visite);
    righe << RigaDettaglioFattura{};
    for (qsizetype i = 0; i < visite.size(); ++i)
        if (i == 0 || visite[i].chiave != visite[i - 1].chiave)
            righe << RigaDettaglioFattura{visite[i].chiave, {}};
    righe << RigaDettaglioFattura{};
}

} // namespace

core::Esito CaricaDatiFattura(int azienda, const PeriodoFattura &p, ContestoComposizione &contesto, DatiFattura &dati)
{
    core::Database *db = contesto.Db();
    QStringList errori;
    // Filled as a local object and moved out at the end, so a failed read or calculation leaves
    // the caller's dati as it was.
    DatiFattura d;
    // The reads are chained: after a failed one the later ones are not tried. Parts not chosen
    // leave their lists empty.
    bool letto = CaricaVisiteFattura(azienda, p.reparto, p.statoFatturazione, p.da, p.a, d.visite, errori, db)
                 && CaricaServiziFattura(azienda, p.statoFatturazione, d.servizi, p.da, p.a, errori, db);
    if (letto && p.sopralluoghi)
        letto = CaricaSopralluoghiFattura(azienda, p.statoFatturazione, d.sopralluoghi, p.da, p.a, errori, db);
    if (letto && p.vaccinazioni)
        letto = CaricaVaccinazioniFattura(azienda, p.statoFatturazione, d.vaccinazioni, p.da, p.a,
                                          d.prezzoVaccinazione, d.ivaVaccinazione, errori, db);
    if (!letto)
        return core::Esito::fallito(errori.join(u"\r\n"_qs));
    OrdinaPerChiave(d.visite.gruppi);
    OrdinaPerChiave(d.visite.perEsame);
    OrdinaPerChiave(d.visite.perDipendente);
    // Newest inspection first; those of the same day keep the order they were read in.
    std::stable_sort(d.sopralluoghi.begin(), d.sopralluoghi.end(),
                     [](const SopralluogoFattura &a, const SopralluogoFattura &b) { return a.data > b.data; });

    // Without a settings row the fund and the withholding count as off and the percentage is
    // empty; the stamp setting is taken from a switch instead.
    const records::TR_Personalizzazioni *impostazioni = contesto.PersonalizzazioniAttuali();
    d.impostazioni.cassaPrevidenza = impostazioni && impostazioni->GetGEST_CASSA_PREV();
    d.impostazioni.percentualeCassa = impostazioni ? impostazioni->GetPERC_CASSA_PREV() : QString();
    d.impostazioni.ritenutaAcconto = impostazioni && impostazioni->GetGES_RITENUTA_ACCONTO();
    d.impostazioni.senzaBollo = contesto.Variante(core::Interruttore::VarianteFatturaSenzaBollo);
    d.righe = RigheCalcoloFattura(d.visite.gruppi, d.servizi, d.sopralluoghi, int(d.vaccinazioni.size()),
                                  d.prezzoVaccinazione, d.ivaVaccinazione);
    QString errore;
    if (!CalcolaFattura(d.righe, d.impostazioni, d.calcolo, errore))
        return core::Esito::fallito(errore);
    dati = std::move(d);
    return core::Esito::riuscito();
}

void SegnalaEsamiSenzaPrezzo(const DatiFattura &dati)
{
    QStringList righe;
    for (const GruppoEsameFattura &g : dati.visite.gruppi)
        if (!g.nelListino)
            righe << u"Esame senza prezzo nel listino dell'azienda: "_qs + g.chiave;
    if (!righe.isEmpty())
        core::MostraMessaggio(righe.join(u"\r\n"_qs), {core::mbOk}, core::TipoMessaggio::Informazioni);
}

QList<RigaDettaglioFattura> DettaglioVisiteFattura(const QList<TRecInfoVisiteFattura> &perEsame,
                                                   const QList<TRecInfoVisiteFattura> &perDipendente,
                                                   const SceltaDettaglioVisite &scelta)
{
    // The three choices can be combined and are appended in this fixed order; with none chosen the
    // result is empty.
    QList<RigaDettaglioFattura> righe;
    if (scelta.perEsame)
        PerEsame(perEsame, righe);
    if (scelta.perDipendente)
        PerDipendente(perDipendente, righe);
    if (scelta.soloNomi)
        SoloNomi(perDipendente, righe);
    return righe;
}

QList<RigaDettaglioFattura> DettaglioVaccinazioniFattura(QList<TRecInfoVaccinazioniFattura> vaccinazioni)
{
    std::stable_sort(vaccinazioni.begin(), vaccinazioni.end(),
                     [](const auto &a, const auto &b) { return MinoreSenzaMaiuscole(a.dipendente, b.dipendente); });
    QList<RigaDettaglioFattura> righe;
    for (const TRecInfoVaccinazioniFattura &v : vaccinazioni)
        righe << RigaDettaglioFattura{v.dipendente, u" - "_qs + DataDocumento(v.dataVaccinazione) + u" ("_qs
                                                        + v.vaccinazione + u')'};
    return righe;
}

QString TestoDettaglioFattura(const QList<RigaDettaglioFattura> &righe)
{
    QString testo;
    // Each row ends in CR LF, the last one too, and a row with both parts empty becomes a blank
    // line.
    for (const RigaDettaglioFattura &r : righe)
        testo += r.grassetto + r.normale + u"\r\n"_qs;
    return testo;
}

} // namespace vorkan::documents

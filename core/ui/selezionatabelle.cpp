/*
 * Fills text fields from code tables or constant lists. Most public functions only bind a mode
 * number and a table to a helper: accodati adds the ticked texts to the field, unaVoce and
 * unaVoceTabella replace it with one ticked entry, and unaVoceElenco replaces it with an entry of
 * the search list. Three small builders hold the options that the replacing functions share. A
 * table that cannot be read ends in RiportaFallimento before the dialog opens, and the caller's
 * text changes only on Confermato.
 */
#include "core/ui/selezionatabelle.h"

#include "core/base/costanti.h"
#include "core/base/interruttori.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/selezionavoci.h"

#include <QToolButton>

#include <algorithm>
#include <span>

namespace vorkan::core {

namespace {

using T = TipoTabella;
using SeVuoto = SceltaSpunte::SeVuoto;

// The separator of the joined results; one practice runs some of the fields together.
QString separatore(quint8 modalita)
{
    // Mode 32 runs its texts together for every practice, so it is settled before the client test.
    if (modalita == 32)
        return {};
    // Only the modes in the two arrays differ for this client: 7 gives a space and 18 gives
    // nothing, while 19 is in neither and falls through to the common comma and space.
    if (IsClienteLobrisi()) {
        static constexpr quint8 conSpazio[] = {7, 33, 34, 35, 36};
        static constexpr quint8 senza[] = {18, 30, 31, 38};
        if (std::ranges::find(conSpazio, modalita) != std::end(conSpazio))
            return u" "_qs;
        if (std::ranges::find(senza, modalita) != std::end(senza))
            return {};
    }
    return u", "_qs;
}

// Serves the fields that grow by what is ticked. tipoTesto is merely handed on in the options, and
// is null for the fields that have no such output.
EsitoDialogo accodati(quint8 modalita, TipoTabella tipo, const QString &titolo, QString &testo, quint8 *tipoTesto,
                      SeVuoto seVuoto = SeVuoto::Mostra)
{
    QList<VoceElenco> voci;
    // The false is the flag that unaVoceElenco names soloConDescrizione; unaVoceTabella passes
    // true instead.
    if (const Esito esito = VociTabella(tipo, false, voci); !esito)
        return RiportaFallimento(esito);
    SceltaSpunte s;
    s.modalita = modalita;
    s.titolo = titolo;
    s.automaticoSuUna = true;
    s.seVuoto = seVuoto;
    s.tipoTesto = tipoTesto;
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    if (r.esito != EsitoDialogo::Confermato)
        return r.esito;
    // An automatic result replaces the text instead of extending it: with "A" in the field and "B"
    // as the single entry, the field becomes "B" and not "A, B". An automatic result without
    // entries leaves the field alone.
    if (r.automatico) {
        if (!r.spuntate.isEmpty())
            testo = r.spuntate.first().testo;
    } else {
        AccodaTesti(testo, r.spuntate, separatore(modalita));
    }
    return r.esito;
}

// One ticked entry replaces the text; the dialog opens with the text's entry ticked.
EsitoDialogo unaVoce(SceltaSpunte s, const QList<VoceElenco> &voci, QString &testo)
{
    // The match is exact, case included, so a text with no identical entry opens with nothing
    // ticked. The lambda refers to testo itself, which is assigned only after SelezionaSpunte has
    // returned.
    s.spuntata = [&testo](const VoceElenco &v) { return v.testo == testo; };
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    // The mode's rule lets exactly one through: the first ticked is also the last.
    if (r.esito == EsitoDialogo::Confermato && !r.spuntate.isEmpty())
        testo = r.spuntate.first().testo;
    return r.esito;
}

// Runs unaVoce on the entries of a table, so a failed read is reported before s is used.
EsitoDialogo unaVoceTabella(SceltaSpunte s, TipoTabella tipo, QString &testo)
{
    QList<VoceElenco> voci;
    if (const Esito esito = VociTabella(tipo, true, voci); !esito)
        return RiportaFallimento(esito);
    return unaVoce(std::move(s), voci, testo);
}

// Options for the modes that may settle by themselves on a single entry; label and empty-list
// behaviour keep their defaults. It differs from ultimaSpuntata in these options and not in which
// tick wins, since unaVoce takes the first in both cases.
SceltaSpunte primaSpuntata(quint8 modalita, const QString &titolo)
{
    SceltaSpunte s;
    s.modalita = modalita;
    s.titolo = titolo;
    s.automaticoSuUna = true;
    return s;
}

// Options for the modes with a label of their own, where a single entry is not taken
// automatically. An empty list counts as confirmed with nothing ticked, and the isEmpty test in
// unaVoce then keeps the text.
SceltaSpunte ultimaSpuntata(quint8 modalita, const QString &titolo, const QString &etichetta)
{
    SceltaSpunte s;
    s.modalita = modalita;
    s.titolo = titolo;
    s.etichetta = etichetta;
    s.seVuoto = SeVuoto::Conferma;
    return s;
}

// Options for the examination results: sceltaSingola is set, and an empty list is handled as
// Annulla where ultimaSpuntata has Conferma.
SceltaSpunte risultato(quint8 modalita, const QString &titolo, const QString &etichetta)
{
    SceltaSpunte s;
    s.modalita = modalita;
    s.titolo = titolo;
    s.etichetta = etichetta;
    s.sceltaSingola = true;
    s.seVuoto = SeVuoto::Annulla;
    return s;
}

// The non-empty texts of a constant list, each with its index.
QList<VoceElenco> vociCostanti(std::span<const char16_t *const> testi)
{
    QList<VoceElenco> voci;
    // The index counts the skipped empty texts too: in a list of "" and "x", the entry "x" carries
    // 1, its place in the source array.
    for (size_t i = 0; i < testi.size(); ++i) {
        const QString t = QString::fromUtf16(testi[i]);
        if (!t.isEmpty())
            voci.append({t, int(i)});
    }
    return voci;
}

// The search-list counterpart of unaVoceTabella: one entry is chosen through SelezionaVoce, and
// the caller decides with soloConDescrizione how the table is read.
EsitoDialogo unaVoceElenco(SceltaElenco s, TipoTabella tipo, bool soloConDescrizione, QString &testo)
{
    QList<VoceElenco> voci;
    if (const Esito esito = VociTabella(tipo, soloConDescrizione, voci); !esito)
        return RiportaFallimento(esito);
    // The field's present text becomes the opening search, replacing any search text already set
    // in s.
    s.ricerca = testo;
    VoceElenco scelta;
    const EsitoDialogo esito = SelezionaVoce(s, voci, scelta);
    if (esito == EsitoDialogo::Confermato)
        testo = scelta.testo;
    return esito;
}

} // namespace

// The reference is passed on as a pointer because accodati also serves fields without a tipoTesto,
// which give nullptr.
EsitoDialogo SelezionaNoteIdoneita(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(7, T::NoteIdoneita, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaAnamnesiIntercorrente(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(18, T::AnamnesiIntercorrente, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaAnamnesiFamiliare(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(19, T::AnamnesiFamiliare, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaAnamnesiPatologica(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(20, T::AnamnesiPatologica, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaValutazioniConclusive(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(22, T::ValutazioniConclusive, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaPatologieAttuali(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(30, T::PatologieAttuali, titolo, testo, &tipoTesto);
}

EsitoDialogo SelezionaEsamiIntegrativi(const QString &titolo, QString &testo, quint8 &tipoTesto)
{
    return accodati(43, T::EsamiIntegrativi, titolo, testo, &tipoTesto);
}

// Conferma takes the place of the default Mostra, so an empty table counts as confirmed with no
// entry to add.
EsitoDialogo SelezionaMezzoTrasmissioneIdoneita(const QString &titolo, QString &testo)
{
    return accodati(21, T::MezzoTrasmissioneIdoneita, titolo, testo, nullptr, SeVuoto::Conferma);
}

EsitoDialogo SelezionaUlterioriMotivazioni(const QString &titolo, QString &testo)
{
    return accodati(23, T::UlterioriMotivazioniVisitaMedica, titolo, testo, nullptr);
}

EsitoDialogo SelezionaDiagnosiAudiometria(const QString &titolo, QString &testo)
{
    return accodati(31, T::DiagnosiAudio, titolo, testo, nullptr);
}

// Several ticked entries are joined with nothing between them, because separatore singles out mode
// 32.
EsitoDialogo SelezionaMedicoCurante(const QString &titolo, QString &testo)
{
    return accodati(32, T::MedicoCurante, titolo, testo, nullptr);
}

EsitoDialogo SelezionaNoteOperative(const QString &titolo, QString &testo)
{
    return accodati(33, T::NoteOperative, titolo, testo, nullptr);
}

EsitoDialogo SelezionaConclusioniArtiSuperiori(const QString &titolo, QString &testo)
{
    return accodati(34, T::ConclusioniArtiSuperiori, titolo, testo, nullptr);
}

EsitoDialogo SelezionaNoteQDN(const QString &titolo, QString &testo)
{
    return accodati(35, T::NoteQDN, titolo, testo, nullptr);
}

EsitoDialogo SelezionaFarmaci(const QString &titolo, QString &testo)
{
    return accodati(36, T::Farmaci, titolo, testo, nullptr);
}

EsitoDialogo SelezionaValoreRischi(const QString &titolo, QString &testo)
{
    return accodati(38, T::ValoreRischi, titolo, testo, nullptr);
}

// This function and the four after it share the options of primaSpuntata and differ only in mode
// and table. The entry equal to testo opens ticked, and the confirmed one replaces it.
EsitoDialogo SelezionaConclusioneVisiotest(const QString &titolo, QString &testo)
{
    return unaVoceTabella(primaSpuntata(24, titolo), T::ConclusioniVisiotest, testo);
}

EsitoDialogo SelezionaRisultato(const QString &titolo, QString &testo)
{
    return unaVoceTabella(primaSpuntata(25, titolo), T::Risultati, testo);
}

EsitoDialogo SelezionaIdoneita(const QString &titolo, QString &testo)
{
    return unaVoceTabella(primaSpuntata(26, titolo), T::Idoneita, testo);
}

EsitoDialogo SelezionaGiudizioRachide1(const QString &titolo, QString &testo)
{
    return unaVoceTabella(primaSpuntata(27, titolo), T::GiudiziRachide1, testo);
}

EsitoDialogo SelezionaGiudizioRachide2(const QString &titolo, QString &testo)
{
    return unaVoceTabella(primaSpuntata(28, titolo), T::GiudiziRachide2, testo);
}

// The kinds come from a constant array, so there is no table read that could fail.
EsitoDialogo SelezionaTipoVisita(const QString &titolo, QString &testo)
{
    return unaVoce(ultimaSpuntata(12, titolo, u"Tipo visita"_qs), vociCostanti(TipiVisita), testo);
}

EsitoDialogo SelezionaMotivazioneVisita(const QString &titolo, int tipoVisita, QString &testo)
{
    // The visit type selects the list of reasons. Any value other than 1, 2 or 3, such as 0,
    // leaves voci empty, which the options of ultimaSpuntata turn into a confirmed answer with
    // testo unchanged.
    QList<VoceElenco> voci;
    if (tipoVisita == 1)
        voci = vociCostanti(MotiviVisitaPreventiva);
    else if (tipoVisita == 2)
        voci = vociCostanti(MotiviVisitaPeriodica);
    else if (tipoVisita == 3)
        voci = vociCostanti(MotiviVisitaStraordinaria);
    return unaVoce(ultimaSpuntata(13, titolo, u"Motivazione"_qs), voci, testo);
}

EsitoDialogo SelezionaEsame(const QString &titolo, QString &testo)
{
    return unaVoceTabella(ultimaSpuntata(14, titolo, u"Esame"_qs), T::Esame, testo);
}

EsitoDialogo SelezionaPeriodicita(const QString &titolo, QString &testo)
{
    return unaVoceTabella(ultimaSpuntata(15, titolo, u"Periodicità"_qs), T::Scadenza, testo);
}

// A multiple choice that rewrites the whole field, where accodati would add to it: unticking a job
// removes it from the text.
EsitoDialogo SelezionaMansioni(const QString &titolo, QString &testo)
{
    QList<VoceElenco> voci;
    if (const Esito esito = VociTabella(T::Mansione, false, voci); !esito)
        return RiportaFallimento(esito);
    // Trimming the parts lets "A, B" and "A,B" tick the same two entries; the comparison with the
    // table is otherwise exact.
    QStringList parti = testo.split(u',');
    for (QString &p : parti)
        p = p.trimmed();
    SceltaSpunte s = ultimaSpuntata(40, titolo, u"Mansioni"_qs);
    s.spuntata = [&parti](const VoceElenco &v) { return parti.contains(v.testo); };
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    // An automatic result does not come from the user's ticks, so it must not reach the clear
    // below, which would wipe the jobs already written.
    if (r.esito == EsitoDialogo::Confermato && !r.automatico) {
        testo.clear();
        // Joined with a bare comma, so "A, B" confirmed with both ticked is written back as "A,B".
        // The split above reads either form.
        AccodaTesti(testo, r.spuntate, u","_qs);
    }
    return r.esito;
}

EsitoDialogo SelezionaRisultatoAudiometria(QString &testo)
{
    return unaVoceTabella(risultato(49, u"Seleziona risultato audiometria"_qs, u"Risultati audiometria"_qs),
                          T::AudiometriaRisultati, testo);
}

EsitoDialogo SelezionaRisultatoSpirometria(QString &testo)
{
    return unaVoceTabella(risultato(50, u"Seleziona risultato spirometria"_qs, u"Risultati spirometria"_qs),
                          T::SpirometriaRisultati, testo);
}

EsitoDialogo SelezionaServizio(const QString &titolo, QString &testo)
{
    SceltaElenco s;
    s.modalita = 46;
    s.titolo = titolo;
    s.etichetta = u"Servizi"_qs;
    return unaVoceElenco(s, T::ServizioAzienda, false, testo);
}

EsitoDialogo SelezionaMansione(const QString &titolo, QString &testo)
{
    SceltaElenco s;
    s.modalita = 47;
    s.titolo = titolo;
    s.etichetta = u"Mansioni"_qs;
    // Of the three search lists here, this is the one that turns maiuscolo off; services and exams
    // keep the default.
    s.maiuscolo = false;
    return unaVoceElenco(s, T::Mansione, false, testo);
}

EsitoDialogo SelezionaEsameDaElenco(const QString &titolo, QString &testo)
{
    SceltaElenco s;
    s.modalita = 48;
    s.titolo = titolo;
    s.etichetta = u"Esame"_qs;
    // The table is read with soloConDescrizione set, while services and jobs are read without it.
    return unaVoceElenco(s, T::Esame, true, testo);
}

// attuali only decides which entries open ticked. The confirmed ones are appended to scelte,
// including those that were already in attuali and stayed ticked, so scelte should start empty
// when the caller wants the complete new selection.
EsitoDialogo SelezionaDiagnosiPrincipali(const QStringList &attuali, QStringList &scelte)
{
    QList<VoceElenco> voci;
    if (const Esito esito = VociTabella(T::DiagnosiPrincipali, false, voci); !esito)
        return RiportaFallimento(esito);
    SceltaSpunte s;
    s.modalita = 42;
    s.titolo = u"Seleziona Diagnosi Principali"_qs;
    s.spuntata = [&attuali](const VoceElenco &v) { return attuali.contains(v.testo); };
    // prepara reaches the dialog's own widgets, here to show a button that the common options do
    // not cover.
    s.prepara = [](TF_Seleziona &d) { d.ui.PSB_AddDiaPri->show(); };
    const EsitoSpunte r = SelezionaSpunte(s, voci);
    if (r.esito == EsitoDialogo::Confermato) {
        for (const VoceElenco &v : r.spuntate)
            scelte.append(v.testo);
    }
    return r.esito;
}

} // namespace vorkan::core

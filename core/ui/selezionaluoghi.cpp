/*
 * Offers municipalities, provinces and countries, and copies the chosen place into the caller's
 * strings. A list that cannot be read ends in RiportaFallimento before any dialog opens.
 * Municipalities and provinces share scegliLuogo, which hands back a pointer into the list it was
 * given. Countries are plain names, and their citizenship is looked up after the choice.
 */
#include "core/ui/selezionaluoghi.h"

#include "core/identity/elenchiluoghi.h"
#include "core/ui/selezionavoci.h"

namespace vorkan::core {

namespace {

// Each entry carries the index of its place as object.
EsitoDialogo scegliLuogo(quint8 modalita, const QString &titolo, const QString &ricerca, const QList<VoceLuogo> &luoghi,
                         const VoceLuogo *&scelto)
{
    QList<VoceElenco> voci;
    voci.reserve(luoghi.size());
    for (qsizetype i = 0; i < luoghi.size(); ++i)
        voci.append({luoghi[i].voce, int(i)});
    SceltaElenco s;
    s.modalita = modalita;
    s.titolo = titolo;
    s.ricerca = ricerca;
    VoceElenco voce;
    const EsitoDialogo esito = SelezionaVoce(s, voci, voce);
    // The pointer refers to an element of luoghi, so it holds only while the caller keeps that
    // list alive and unchanged. On any other outcome scelto is not touched.
    if (esito == EsitoDialogo::Confermato)
        scelto = &luoghi[voce.oggetto.toInt()];
    return esito;
}

} // namespace

EsitoDialogo SelezionaComune(const QString &titolo, const QString &ricerca, QString &nome, QString &cap,
                             QString &provincia)
{
    QList<VoceLuogo> comuni;
    if (const Esito esito = ElencaComuni(comuni); !esito)
        return RiportaFallimento(esito);
    const VoceLuogo *scelto = nullptr;
    const EsitoDialogo esito = scegliLuogo(0, titolo, ricerca, comuni, scelto);
    // scelto is still null unless the outcome was Confermato, so this test also keeps the outputs
    // untouched on a cancel.
    if (scelto) {
        nome = scelto->nome;
        cap = scelto->cap;
        provincia = scelto->sigla;
    }
    return esito;
}

EsitoDialogo SelezionaProvincia(const QString &titolo, const QString &ricerca, QString &nome, QString &codice)
{
    QList<VoceLuogo> province;
    if (const Esito esito = ElencaProvince(province); !esito)
        return RiportaFallimento(esito);
    const VoceLuogo *scelto = nullptr;
    const EsitoDialogo esito = scegliLuogo(1, titolo, ricerca, province, scelto);
    if (scelto) {
        nome = scelto->nome;
        codice = scelto->sigla;
    }
    return esito;
}

EsitoDialogo SelezionaNazione(const QString &titolo, const QString &ricerca, QString &nome, QString &cittadinanza)
{
    QStringList nazioni;
    if (const Esito esito = ElencaNazioni(nazioni); !esito)
        return RiportaFallimento(esito);
    QList<VoceElenco> voci;
    for (const QString &n : nazioni)
        voci.append({n, {}});
    SceltaElenco s;
    s.modalita = 2;
    s.titolo = titolo;
    s.ricerca = ricerca;
    VoceElenco voce;
    if (const EsitoDialogo esito = SelezionaVoce(s, voci, voce); esito != EsitoDialogo::Confermato)
        return esito;
    // The citizenship goes to a local first: if its lookup fails after a country was chosen,
    // neither nome nor cittadinanza has changed.
    QString trovata;
    if (const Esito esito = GetCittadinanzaNazione(voce.testo, trovata); !esito)
        return RiportaFallimento(esito);
    nome = voce.testo;
    cittadinanza = trovata;
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core

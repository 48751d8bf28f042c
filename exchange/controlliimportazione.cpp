/*
 * Checks and converts the values of an imported employee row. ControllaCampo applies one table of
 * rules to the text fields, correcting the value in place and adding to two texts: errors for a
 * missing name, warnings for what was cut or looks wrong. The other functions turn texts into
 * codes or look for the person among those on file. Their answers stay in the
 * CacheImportazioneDipendenti that the caller passes along, so a long import does not repeat the
 * same queries for each row.
 */
#include "exchange/controlliimportazione.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/codes/tabelle.h"
#include "core/db/comandosql.h"
#include "core/db/myrecord.h"
#include "core/db/query.h"
#include "core/identity/ricerche.h"

#include <array>

namespace vorkan::exchange {

using namespace core;

namespace {

// The control character between the parts keeps name and date from running together. Reading,
// adding and searching all build the key here and so agree on its form.
QString ChiavePresente(const QString &nominativo, const QDate &nascita)
{
    return nominativo + u'\x1f' + nascita.toString(Qt::ISODate);
}

// How a field is checked: its length and its messages (the date's for a value of the
// wrong length and for ten characters that are no date).
struct RegolaCampo {
    CampoImportato campo;
    // Nome gives an error when empty and is cut when too long; Testo is only cut; Data goes to
    // ControllaData; Fiscale has its length checked but its value left alone.
    enum Tipo { Nome, Testo, Data, Fiscale } tipo;
    // The most characters kept for Nome and Testo, the exact number for Fiscale; ControllaData has
    // its own test for ten.
    int lunghezza;
    const char16_t *messaggio;
    const char16_t *vuoto; // names: the error for an empty value; dates: the label in brackets
};

// The messages spell out the length, so a changed limit needs its text changed too. The array's
// size has to follow the number of rows: with too few, the remaining entries would be zeroed rules
// with null messages.
constexpr std::array<RegolaCampo, 17> kRegole{{
    {CampoImportato::Nominativo, RegolaCampo::Nome, 30, u"Nominativo dipendente troncato al 30° carattere",
     u"Nominativo dipendente non impostato"},
    {CampoImportato::Cognome, RegolaCampo::Nome, 30, u"Cognome dipendente troncato al 30° carattere",
     u"Cognome dipendente non impostato"},
    // The first name keeps 29 of 30 characters, as the original does.
    {CampoImportato::Nome, RegolaCampo::Nome, 29, u"Nome dipendente troncato al 29° carattere",
     u"Nome dipendente non impostato"},
    {CampoImportato::ComuneNascita, RegolaCampo::Testo, 50, u"Comune di nascita troncato al 50° carattere", nullptr},
    {CampoImportato::ProvinciaNascita, RegolaCampo::Testo, 2, u"Provincia di nascita troncato al 2° carattere",
     nullptr},
    {CampoImportato::DataNascita, RegolaCampo::Data, 10, u"Data di nascita non impostata correttamente",
     u"Data di nascita ("},
    {CampoImportato::CodiceFiscale, RegolaCampo::Fiscale, 16, u"Codice fiscale non impostato correttamente", nullptr},
    {CampoImportato::ComuneResidenza, RegolaCampo::Testo, 60, u"Comune di residenza troncato al 60° carattere",
     nullptr},
    {CampoImportato::ProvinciaResidenza, RegolaCampo::Testo, 2, u"Provincia di residenza troncata al 2° carattere",
     nullptr},
    {CampoImportato::Indirizzo, RegolaCampo::Testo, 50, u"Indirizzo troncato al 50° carattere", nullptr},
    {CampoImportato::Telefono, RegolaCampo::Testo, 15, u"Telefono troncato al 15° carattere", nullptr},
    {CampoImportato::MedicoCurante, RegolaCampo::Testo, 20, u"Medico curante troncato al 20° carattere", nullptr},
    {CampoImportato::ComuneMedico, RegolaCampo::Testo, 30, u"Comune del Medico curante troncato al 30° carattere",
     nullptr},
    {CampoImportato::ProvinciaMedico, RegolaCampo::Testo, 2, u"Provincia del Medico curante troncato al 2° carattere",
     nullptr},
    {CampoImportato::IndirizzoMedico, RegolaCampo::Testo, 30, u"Indirizzo del Medico curante troncato al 30° carattere",
     nullptr},
    {CampoImportato::TelefonoMedico, RegolaCampo::Testo, 15, u"Telefono del Medico curante troncato al 15° carattere",
     nullptr},
    {CampoImportato::DataAssunzione, RegolaCampo::Data, 10, u"Data di assunzione non impostata correttamente",
     u"Data di assunzione ("},
}};

// A field without a row gets the first rule, the one of Nominativo, so a new field needs a row of
// its own.
const RegolaCampo &RegolaDi(CampoImportato campo)
{
    for (const RegolaCampo &r : kRegole)
        if (r.campo == campo)
            return r;
    return kRegole.front();
}

void ControllaData(const RegolaCampo &regola, QString &valore, QString &avvertimenti)
{
    // A value of any other length, the empty one included, is cleared. Ten characters that are no
    // date stay in the value and are quoted in the warning, as in "Data di nascita (99/99/1980)
    // non impostata correttamente"; a valid date is rewritten as dd/MM/yyyy.
    if (valore.size() != 10) {
        valore.clear();
        AccodaMessaggio(avvertimenti, QString::fromUtf16(regola.messaggio));
        return;
    }
    const QDate data = ConvertiStringaData(valore);
    if (data.isValid())
        valore = data.toString(u"dd/MM/yyyy"_qs);
    else
        AccodaMessaggio(avvertimenti, QString::fromUtf16(regola.vuoto) + valore + u") non impostata correttamente"_qs);
}

} // namespace

// Tells whether the person is on file in this company (first) and in another one (second); both
// can be true.
std::pair<bool, bool> CacheImportazioneDipendenti::Presente(const QString &nominativo, const QDate &nascita,
                                                            int codiceAzienda)
{
    // The first call reads the whole table once, and later ones only search in memory. Rows
    // without a valid birth date are left out, so they never match.
    if (!m_presentiLetti) {
        Query q(m_db);
        q.SetSQL(u"SELECT NOM_DIP, DAT_NAS, COD_AZI FROM DIPENDENTI WHERE DAT_NAS IS NOT NULL"_qs);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const Riga r = q.Corrente();
            if (const QDate d = r.Data(u"DAT_NAS"_qs); d.isValid())
                m_presenti.insert(ChiavePresente(r.Testo(u"NOM_DIP"_qs), d), int(r.Intero(u"COD_AZI"_qs)));
        }
        m_presentiLetti = true;
    }
    bool stessa = false;
    bool altra = false;
    // One person can have several rows. With rows in companies 3 and 7, asking for 3 gives {true,
    // true}, asking for 9 {false, true}.
    const QList<int> aziende = m_presenti.values(ChiavePresente(nominativo, nascita));
    for (const int azienda : aziende)
        (azienda == codiceAzienda ? stessa : altra) = true;
    return {stessa, altra};
}

void CacheImportazioneDipendenti::AggiungiPresente(const QString &nominativo, const QDate &nascita, int codiceAzienda)
{
    // Keeps the memory in step with rows saved during the import, so a person repeated in the same
    // source is found. Before the first reading nothing is added, as the SELECT will bring the
    // saved rows itself.
    if (m_presentiLetti && nascita.isValid())
        m_presenti.insert(ChiavePresente(nominativo, nascita), codiceAzienda);
}

// The line break goes only between messages: "A" and then "B" give "A", CR LF, "B", with nothing
// after the last.
void AccodaMessaggio(QString &testo, const QString &messaggio)
{
    if (!testo.isEmpty())
        testo += u"\r\n"_qs;
    testo += messaggio;
}

void ControllaCampo(CampoImportato campo, QString &valore, QString &errori, QString &avvertimenti)
{
    const RegolaCampo &regola = RegolaDi(campo);
    switch (regola.tipo) {
    case RegolaCampo::Nome:
        if (valore.isEmpty())
            AccodaMessaggio(errori, QString::fromUtf16(regola.vuoto));
        else if (valore.size() > regola.lunghezza) {
            // The first name is cut from 30 characters on, one short of the others' rule.
            valore.truncate(regola.lunghezza);
            AccodaMessaggio(avvertimenti, QString::fromUtf16(regola.messaggio));
        }
        break;
    case RegolaCampo::Testo:
        if (valore.size() > regola.lunghezza) {
            valore.truncate(regola.lunghezza);
            AccodaMessaggio(avvertimenti, QString::fromUtf16(regola.messaggio));
        }
        break;
    case RegolaCampo::Data:
        ControllaData(regola, valore, avvertimenti);
        break;
    case RegolaCampo::Fiscale:
        // An empty code passes without a word; one of 15 characters gets the warning and is kept
        // as it came.
        if (!valore.isEmpty() && valore.size() != regola.lunghezza)
            AccodaMessaggio(avvertimenti, QString::fromUtf16(regola.messaggio));
        break;
    }
}

// The text is rewritten for the search: one starting with "M" becomes "MA", one starting with "F"
// stays as it is, and anything else, the empty text included, becomes "MA" with a warning.
int ControllaSesso(QString &testo, QString &avvertimenti, CacheImportazioneDipendenti &cache)
{
    // front() needs at least one character; the null QChar takes an empty text to the last case.
    const QChar iniziale = testo.isEmpty() ? QChar() : testo.front();
    if (iniziale == u'M') {
        testo = u"MA"_qs;
    } else if (iniziale != u'F') {
        testo = u"MA"_qs;
        AccodaMessaggio(avvertimenti, u"Sesso non presente, impostato ad M"_qs);
    }
    return CodiceSessoDaDescrizione(testo, cache);
}

int CodiceSessoDaDescrizione(const QString &testo, CacheImportazioneDipendenti &cache)
{
    // A reference into the cache, so the assignment below also stores the answer. A 0 for nothing
    // found is stored too, and the search is not repeated.
    std::optional<int> &noto = cache.Sesso(testo);
    if (!noto) {
        TFiltroTabelle filtro;
        filtro.SetDESCRIZ(testo);
        // The partial search lets the short "MA" find a longer description; of several matches the
        // first by DESCRIZ counts.
        filtro.SetRicercaParziale(true);
        TRL_Tabelle lista(TipoTabella::Sesso, cache.db());
        noto = lista.Carica(filtro, false, u"DESCRIZ"_qs) ? lista.Elemento(0)->GetCODICE() : 0;
    }
    return *noto;
}

int CodiceStatoAttivo(CacheImportazioneDipendenti &cache)
{
    // Kept in the cache like the sex code, whatever the answer was.
    std::optional<int> &noto = cache.StatoAttivo();
    if (!noto)
        noto = GetCodiceStatoDipendente(u"ATTIVO"_qs, cache.db());
    return *noto;
}

int CodiceMansioneDaRiga(const QString &testo, QString &avvertimenti, CacheImportazioneDipendenti &cache)
{
    if (testo.isEmpty())
        return 0;
    if (const auto noto = cache.MansioniDaRiga().constFind(testo); noto != cache.MansioniDaRiga().cend())
        return *noto;
    TR_Tabelle voce(tstrInsert, TipoTabella::Mansione, cache.db());
    const std::optional<int> codice = voce.CercaOInserisci(testo);
    // A failure is not cached: the next row with the same text tries again and gets its own
    // warning.
    if (!codice) {
        AccodaMessaggio(avvertimenti, u"Mansione non inserita in archivio : "_qs + voce.GetUltimoErrore());
        return 0;
    }
    // This cache is separate from MansioniInserite because the two functions search and insert in
    // different ways, so their answers may differ.
    cache.MansioniDaRiga().insert(testo, *codice);
    return *codice;
}

// Finds the job by its description or inserts it as a visible entry. It takes no warnings text, so
// 0 is the caller's only sign of an empty text or a failure.
int CodiceMansioneInserisci(const QString &testo, CacheImportazioneDipendenti &cache)
{
    if (testo.isEmpty())
        return 0;
    if (const auto noto = cache.MansioniInserite().constFind(testo); noto != cache.MansioniInserite().cend())
        return *noto;
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(testo);
    TRL_Tabelle lista(TipoTabella::Mansione, cache.db());
    int codice = 0;
    if (lista.Carica(filtro, true, u"CODICE"_qs)) {
        // An insertion follows only a search that left no error; a failed query must not create an
        // entry that may already exist.
        codice = lista.Elemento(0)->GetCODICE();
    } else if (lista.GetUltimoErrore().isEmpty()) {
        TR_Tabelle nuova(tstrInsert, TipoTabella::Mansione, cache.db());
        nuova.SetDESCRIZ(testo);
        nuova.SetVISIBILE(true);
        if (SalvaRecord(&nuova, false, false))
            codice = nuova.GetCODICE();
    }
    // Only a real code is remembered, so a failed save is tried again at the next row.
    if (codice != 0)
        cache.MansioniInserite().insert(testo, codice);
    return codice;
}

// Cuts at the first space, or at the second when the name starts with "DE" and has more than one:
// "VERDI ANNA MARIA" gives "VERDI" and "ANNA MARIA", "DE LUCA ANNA" gives "DE LUCA" and "ANNA".
void DividiNominativo(const QString &nominativo, QString &cognome, QString &nome)
{
    cognome.clear();
    nome.clear();
    const qsizetype spazi = nominativo.count(u' ');
    const qsizetype primo = nominativo.indexOf(u' ');
    qsizetype taglio = -1;
    if (spazi == 1 || (spazi > 1 && !nominativo.startsWith(u"DE"_qs)))
        taglio = primo;
    else if (spazi > 1)
        taglio = nominativo.indexOf(u' ', primo + 1);
    // Without a space there is no cut, and both results stay empty.
    if (taglio < 0)
        return;
    cognome = nominativo.left(taglio);
    nome = nominativo.mid(taglio + 1);
}

// Gives the first column of the result, so the SELECT has to name the code first.
std::optional<int> CodiceRigaUnica(Database *db, const QString &sql, const std::vector<Valore> &parametri)
{
    const fb::ResultSet righe = DatabaseOPredefinito(db)->Seleziona(ComandoSql::ConParametri(sql, parametri));
    // Several rows count as none: an ambiguous match is never settled by taking the first.
    if (righe.ContaRighe() != 1)
        return std::nullopt;
    return int(Riga(&righe, 0).at(0).toInt64());
}

} // namespace vorkan::exchange

/*
 * Turns the three CSV lists of places into table rows and inserts them. Each file is first read
 * and checked as a whole by Elenco, then its rows are filtered and converted into
 * LuoghiDiRiferimento, which the insert function writes in a single unit of work. The record is
 * complete only when the reading function reports success, so that result must be checked before
 * anything is inserted.
 */
#include "core/files/luoghi.h"

#include "core/db/database.h"
#include "core/files/csv.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace vorkan::core {

namespace {

// ISTAT region codes by the region names of the lists.
const QHash<QString, QString> kRegioni = {
    {u"Piemonte"_qs, u"01"_qs},   {u"Valle d'Aosta/Vallée d'Aoste"_qs, u"02"_qs},
    {u"Lombardia"_qs, u"03"_qs},  {u"Trentino-Alto Adige/Südtirol"_qs, u"04"_qs},
    {u"Veneto"_qs, u"05"_qs},     {u"Friuli-Venezia Giulia"_qs, u"06"_qs},
    {u"Liguria"_qs, u"07"_qs},    {u"Emilia-Romagna"_qs, u"08"_qs},
    {u"Toscana"_qs, u"09"_qs},    {u"Umbria"_qs, u"10"_qs},
    {u"Marche"_qs, u"11"_qs},     {u"Lazio"_qs, u"12"_qs},
    {u"Abruzzo"_qs, u"13"_qs},    {u"Molise"_qs, u"14"_qs},
    {u"Campania"_qs, u"15"_qs},   {u"Puglia"_qs, u"16"_qs},
    {u"Basilicata"_qs, u"17"_qs}, {u"Calabria"_qs, u"18"_qs},
    {u"Sicilia"_qs, u"19"_qs},    {u"Sardegna"_qs, u"20"_qs},
};

// Member states of the European Union, by ISO alpha-2.
const QSet<QString> kUnioneEuropea = {
    u"AT"_qs, u"BE"_qs, u"BG"_qs, u"CY"_qs, u"CZ"_qs, u"DE"_qs, u"DK"_qs, u"EE"_qs, u"ES"_qs,
    u"FI"_qs, u"FR"_qs, u"GR"_qs, u"HR"_qs, u"HU"_qs, u"IE"_qs, u"IT"_qs, u"LT"_qs, u"LU"_qs,
    u"LV"_qs, u"MT"_qs, u"NL"_qs, u"PL"_qs, u"PT"_qs, u"RO"_qs, u"SE"_qs, u"SI"_qs, u"SK"_qs,
};

// A list read by the header's column names; `errore` names the file when it is missing,
// damaged or lacks one of the columns.
class Elenco
{
public:
    // Each early return leaves m_valido false, and it turns true only after the header and all
    // rows have passed. An object that is not valid may hold part of the rows and is good only for
    // its error text.
    Elenco(const QString &percorso, const QStringList &colonne, QString &errore)
    {
        const auto righe = LeggiCsv(percorso, errore);
        if (!righe)
            return;
        if (righe->isEmpty()) {
            errore = u"Il file "_qs + percorso + u" è vuoto."_qs;
            return;
        }
        const QStringList intestazione = righe->first();
        // Columns are found by their header name, so their order in the file is free and further
        // columns are ignored.
        for (const QString &c : colonne) {
            const qsizetype i = intestazione.indexOf(c);
            if (i < 0) {
                errore = u"Il file "_qs + percorso + u" è danneggiato: manca la colonna "_qs + c + u'.';
                return;
            }
            m_indici.insert(c, int(i));
        }
        for (qsizetype r = 1; r < righe->size(); ++r) {
            // Equal width of all rows is what lets Valore index a row without a check of its own.
            // The row number in the message counts the header as row 1, so the first data row is
            // reported as 2.
            if (righe->at(r).size() != intestazione.size()) {
                errore = u"Il file "_qs + percorso + u" è danneggiato: la riga "_qs + QString::number(r + 1)
                    + u" non ha "_qs + QString::number(intestazione.size()) + u" campi."_qs;
                return;
            }
            m_righe << righe->at(r);
        }
        m_valido = true;
    }
    bool Valido() const { return m_valido; }
    int Righe() const { return int(m_righe.size()); }
    // The row counts from 0 without the header and must be below Righe(). The column must be one
    // of those given to the constructor: for another name the hash yields 0, and the first column
    // would be read with no error.
    QString Valore(int riga, const QString &colonna) const { return m_righe.at(riga).at(m_indici.value(colonna)); }

private:
    QList<QStringList> m_righe;
    QHash<QString, int> m_indici;
    bool m_valido = false;
};

Esito Danneggiato(const QString &percorso, const QString &motivo)
{
    return Esito::fallito(u"Il file "_qs + percorso + u" è danneggiato: "_qs + motivo);
}

// Leading zeros are dropped, so "001" gives 1. On text that is no whole number, or is too large
// for an int, the result is false and valore becomes 0.
bool Numero(const QString &testo, int &valore)
{
    bool ok = false;
    valore = testo.toInt(&ok);
    return ok;
}

} // namespace

Esito LeggiLuoghiDiRiferimento(const QString &cartella, LuoghiDiRiferimento &luoghi)
{
    const QDir dir(cartella);
    QString errore;
    const QString fileProvince = dir.filePath(QString::fromUtf16(FileProvince));
    const Elenco province(fileProvince, {u"sigla"_qs, u"name"_qs, u"istat_code"_qs, u"region"_qs, u"status"_qs},
                          errore);
    if (!province.Valido())
        return Esito::fallito(errore);
    const QString fileComuni = dir.filePath(QString::fromUtf16(FileComuni));
    const Elenco comuni(fileComuni,
                        {u"istat_code"_qs, u"belfiore_code"_qs, u"name"_qs, u"province_istat_code"_qs, u"region"_qs,
                         u"cap"_qs, u"status"_qs},
                        errore);
    if (!comuni.Valido())
        return Esito::fallito(errore);
    const QString fileNazioni = dir.filePath(QString::fromUtf16(FileNazioni));
    const Elenco nazioni(fileNazioni, {u"belfiore_code"_qs, u"istat_code"_qs, u"name"_qs, u"iso_alpha2"_qs}, errore);
    if (!nazioni.Valido())
        return Esito::fallito(errore);

    // Cleared only once all three files have passed their checks, so a missing or damaged file
    // leaves the caller's record untouched. A bad code found further down returns with the record
    // partly filled.
    luoghi = {};
    // Provinces in force first, so that a ceased one never takes a code in use.
    QSet<int> codiciProvince;
    for (const bool inVigore : {true, false}) {
        for (int i = 0; i < province.Righe(); ++i) {
            // The first pass takes the rows with status "A", the second all others. If a ceased
            // province with code 5 stands above one in force with code 5, the first pass adds the
            // one in force and the second skips the ceased one, whatever their order in the file.
            if ((province.Valore(i, u"status"_qs) == u"A"_qs) != inVigore)
                continue;
            int codice = 0;
            // The index i starts at 0 after the header, hence i + 2 in the message: the first data
            // row is row 2.
            if (!Numero(province.Valore(i, u"istat_code"_qs), codice))
                return Danneggiato(fileProvince, u"codice ISTAT non numerico alla riga "_qs + QString::number(i + 2));
            // Within one pass the first row with a code wins; later ones are dropped silently.
            if (codiciProvince.contains(codice))
                continue;
            codiciProvince.insert(codice);
            // In capitals, as the municipalities and countries: the pick list searches so.
            luoghi.province.append({codice, province.Valore(i, u"name"_qs).toUpper(), province.Valore(i, u"sigla"_qs),
                                    kRegioni.value(province.Valore(i, u"region"_qs))});
        }
    }
    for (int i = 0; i < comuni.Righe(); ++i) {
        if (comuni.Valore(i, u"status"_qs) != u"A"_qs)
            continue;
        const QString istat = comuni.Valore(i, u"istat_code"_qs);
        int provincia = 0;
        int codice = 0;
        // The last three digits are the number of the municipality, while the province number
        // comes from its own column. For "001272" codice becomes 272, and the stored istat gets a
        // zero in front, "0001272". The length test comes first because right(3) would also accept
        // a shorter text.
        if (istat.size() != 6 || !Numero(istat.right(3), codice)
            || !Numero(comuni.Valore(i, u"province_istat_code"_qs), provincia))
            return Danneggiato(fileComuni, u"codice ISTAT non valido alla riga "_qs + QString::number(i + 2));
        // Several postcodes: the first one, as the five-character column holds one.
        luoghi.comuni.append({provincia, codice, u'0' + istat, comuni.Valore(i, u"cap"_qs).section(u' ', 0, 0),
                              comuni.Valore(i, u"name"_qs), comuni.Valore(i, u"belfiore_code"_qs),
                              kRegioni.value(comuni.Valore(i, u"region"_qs))});
    }
    for (int i = 0; i < nazioni.Righe(); ++i) {
        const QString belfiore = nazioni.Valore(i, u"belfiore_code"_qs);
        // A country without this code is left out, not treated as damage to the file.
        if (belfiore.isEmpty())
            continue;
        const QString sigla = nazioni.Valore(i, u"iso_alpha2"_qs);
        // "E" marks a member of kUnioneEuropea and "X" everything else: "FR" gives "E", "CH" gives
        // "X". A country with an empty sigla counts as "X" too.
        luoghi.nazioni.append({nazioni.Valore(i, u"name"_qs).toUpper(), sigla,
                               kUnioneEuropea.contains(sigla) ? u"E"_qs : u"X"_qs, belfiore,
                               nazioni.Valore(i, u"istat_code"_qs)});
    }
    // Files with a good header can still yield nothing, for example when no municipality has
    // status "A". An empty list is refused here so that it is not inserted as if it were complete.
    if (luoghi.province.isEmpty() || luoghi.comuni.isEmpty() || luoghi.nazioni.isEmpty())
        return Esito::fallito(u"Gli elenchi dei luoghi della cartella "_qs + cartella + u" sono vuoti."_qs);
    return Esito::riuscito();
}

Esito InserisciLuoghiDiRiferimento(Database &db, const LuoghiDiRiferimento &luoghi)
{
    try {
        UnitOfWork lavoro(&db);
        // Values travel as parameters in the order of the named columns, so a name with an
        // apostrophe, such as "Valle d'Aosta", needs no quoting. Changing a column list means
        // changing the matching value list in the same order.
        const QString sqlProvincia = u"INSERT INTO PROVINCE (COD_PRV, DESCRIZ, SIGLA, REG_PRV) VALUES (?, ?, ?, ?)"_qs;
        for (const auto &p : luoghi.province)
            (void)db.Esegui(ComandoSql::ConParametri(sqlProvincia, {p.codice, p.descrizione, p.sigla, p.regione}));
        const QString sqlComune = u"INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?)"_qs;
        for (const auto &c : luoghi.comuni)
            (void)db.Esegui(ComandoSql::ConParametri(
                sqlComune, {c.provincia, c.codice, c.istat, c.cap, c.descrizione, c.belfiore, c.regione}));
        // The lists give no citizenship adjective.
        const QString sqlNazione = u"INSERT INTO NAZIONI (DESCRIZ, SIGLA, EUR_EXT, DES_CIT, COD_BEL, COD_IST)"
                                   " VALUES (?, ?, ?, '', ?, ?)"_qs;
        for (const auto &n : luoghi.nazioni)
            (void)db.Esegui(
                ComandoSql::ConParametri(sqlNazione, {n.descrizione, n.sigla, n.euExtra, n.belfiore, n.istat}));
        // Failure arrives in two ways: a failed commit as a false result, with its text in lavoro,
        // and a database error as an exception, which leaves the block before the commit is
        // reached.
        if (!lavoro.Commit())
            return Esito::fallito(u"Impossibile inserire gli elenchi dei luoghi."_qs, lavoro.Errore());
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Impossibile inserire gli elenchi dei luoghi."_qs, e.messaggio());
    }
    return Esito::riuscito();
}

} // namespace vorkan::core

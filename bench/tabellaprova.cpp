/*
 * Builds the data the benchmarks run on and reads it back through bare Firebird client calls, so
 * that the record layer has a baseline. GeneratoreDipendenti fills a RecordDipendente, the record
 * layer turns it into a value list, DaValori converts that list to C values, and Inserimento sends
 * them through a statement prepared once. Lettura goes the other way, fetching rows into fixed
 * buffers and folding them into a checksum. The raw path has its own Connessione to the same file,
 * which must outlive the Transazione, Inserimento and Lettura objects opened on it. Parameters are
 * matched by position alone, so SQL text and value list must come from the same column table.
 */
#include "bench/tabellaprova.h"

#include "core/db/script.h"

#include <QFile>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace vorkan::bench {

using core::Valore;

// Text that does not start with a number reads as 0 and, like a negative count, falls back to the
// default. "500" gives 500, while "abc" or "-3" gives predefinite.
int RigheDaAmbiente(int predefinite)
{
    const char *v = std::getenv("VORKAN_BENCH_RIGHE");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : predefinite;
}

// Only the exact string "1" turns forced writes on; "true", "01" or an unset variable leaves them
// off.
bool ForcedWritesDaAmbiente()
{
    const char *v = std::getenv("VORKAN_BENCH_FORCED_WRITES");
    return v && std::strcmp(v, "1") == 0;
}

// ---------------------------------------------------------------- record and list

const core::TabellaColonne<RecordDipendente> &RecordDipendente::Colonne()
{
    using T = core::TabellaColonne<RecordDipendente>;
    // Built on the first call and shared by all records after that. The strings are the column
    // names of kSchema, which spells them out again, so a renamed or added column has to be
    // changed in both places.
    static const T colonne = {
        T::Intero("ID_DIPENDENTE", &RecordDipendente::IdDipendente).Numerata(),
        T::Intero("ID_AZIENDA", &RecordDipendente::IdAzienda),
        T::Intero("ID_REPARTO", &RecordDipendente::IdReparto),
        T::Intero("ID_MANSIONE", &RecordDipendente::IdMansione),
        T::Testo("MATRICOLA", &RecordDipendente::Matricola),
        T::Testo("COGNOME", &RecordDipendente::Cognome),
        T::Testo("NOME", &RecordDipendente::Nome),
        T::Testo("SESSO", &RecordDipendente::Sesso),
        T::Data("DATA_NASCITA", &RecordDipendente::DataNascita),
        T::Testo("LUOGO_NASCITA", &RecordDipendente::LuogoNascita),
        T::Testo("PROV_NASCITA", &RecordDipendente::ProvNascita),
        T::Testo("CODICE_FISCALE", &RecordDipendente::CodiceFiscale),
        T::Testo("INDIRIZZO", &RecordDipendente::Indirizzo),
        T::Testo("CAP", &RecordDipendente::Cap),
        T::Testo("CITTA", &RecordDipendente::Citta),
        T::Testo("PROVINCIA", &RecordDipendente::Provincia),
        T::Testo("TELEFONO", &RecordDipendente::Telefono),
        T::Testo("CELLULARE", &RecordDipendente::Cellulare),
        T::Testo("EMAIL", &RecordDipendente::Email),
        T::Data("DATA_ASSUNZIONE", &RecordDipendente::DataAssunzione),
        T::Data("DATA_CESSAZIONE", &RecordDipendente::DataCessazione),
        T::Testo("MANSIONE", &RecordDipendente::Mansione),
        T::Testo("REPARTO", &RecordDipendente::Reparto),
        T::Testo("LIVELLO", &RecordDipendente::Livello),
        T::Importo("TARIFFA", &RecordDipendente::Tariffa),
        T::Reale("PESO", &RecordDipendente::Peso),
        T::Data("DATA_ULTIMA_VISITA", &RecordDipendente::DataUltimaVisita),
        T::Data("DATA_PROSSIMA_VISITA", &RecordDipendente::DataProssimaVisita),
        T::Intero("PERIODICITA_MESI", &RecordDipendente::PeriodicitaMesi),
        T::Testo("GIUDIZIO", &RecordDipendente::Giudizio),
        T::Testo("PRESCRIZIONI", &RecordDipendente::Prescrizioni),
        T::Testo("NOTE", &RecordDipendente::Note),
        T::Testo("MEDICO", &RecordDipendente::Medico),
        T::Flag("FLAG_ATTIVO", &RecordDipendente::Attivo),
        T::Flag("FLAG_VDT", &RecordDipendente::Videoterminalista),
        T::Flag("FLAG_NOTTURNO", &RecordDipendente::Notturno),
        T::Flag("FLAG_PRIVACY", &RecordDipendente::Privacy),
        T::Testo("UTENTE_MODIFICA", &RecordDipendente::UtenteModifica),
        T::Momento("DATA_MODIFICA", &RecordDipendente::DataModifica),
        T::Intero("NUMERO_VISITE", &RecordDipendente::NumeroVisite),
    };
    return colonne;
}

// The table and generator names come from the header constants, but kSchema repeats them as
// literals; a rename in one place only would leave the record pointing at a table that was never
// created.
RecordDipendente::RecordDipendente(core::TStatoRecord stato, core::Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kTabella);
    SetGeneratore(kGeneratore);
    DichiaraChiavi();
}

bool ListaDipendenti::CaricaTutti() { return CaricaRecord<RecordDipendente>(GeneraSelect(kTabella, {}, {}), false); }

// ---------------------------------------------------------------- generated rows

namespace {

// Each town keeps its values together, so that province, postcode and land-registry code agree
// within a row. A birthplace uses nome, provincia and catastale, a residence nome, provincia and
// cap.
struct Comune {
    const char16_t *nome;
    const char16_t *provincia;
    const char16_t *cap;
    const char16_t *catastale;
};
// Picks use std::size, so entries can be added freely, but a changed length changes the range of
// the draw and with it the rows a given seed produces.
const Comune kComuni[] = {{u"Milano", u"MI", u"20121", u"F205"},
                          {u"Torino", u"TO", u"10121", u"L219"},
                          {u"Bologna", u"BO", u"40121", u"A944"},
                          {u"Firenze", u"FI", u"50121", u"D612"},
                          {u"Napoli", u"NA", u"80121", u"F839"},
                          {u"Bari", u"BA", u"70121", u"A662"},
                          {u"Verona", u"VR", u"37121", u"L781"},
                          {u"Padova", u"PD", u"35121", u"G224"},
                          {u"Brescia", u"BS", u"25121", u"B157"},
                          {u"Bergamo", u"BG", u"24121", u"A794"},
                          {u"Forlì", u"FC", u"47121", u"D704"},
                          {u"Cantù", u"CO", u"22063", u"B639"},
                          {u"Ragusa", u"RG", u"97100", u"H163"},
                          {u"Reggio nell'Emilia", u"RE", u"42121", u"H223"},
                          {u"Sant'Agata di Militello", u"ME", u"98076", u"I199"},
                          {u"Modena", u"MO", u"41121", u"F257"}};
const char16_t *const kVie[] = {u"Via Roma",           u"Via Giuseppe Garibaldi",      u"Corso Italia",
                                u"Piazza del Duomo",   u"Viale Giuseppe Mazzini",      u"Via Vittorio Emanuele II",
                                u"Via della Libertà",  u"Via Dante Alighieri",         u"Largo San Giovanni",
                                u"Via dell'Industria", u"Strada Provinciale per Cantù"};
const char16_t *const kMansioni[] = {u"Impiegato amministrativo",
                                     u"Operaio metalmeccanico",
                                     u"Carrellista",
                                     u"Saldatore",
                                     u"Magazziniere",
                                     u"Autista di mezzi pesanti",
                                     u"Addetto alle pulizie",
                                     u"Tecnico di laboratorio",
                                     u"Infermiere professionale",
                                     u"Muratore",
                                     u"Addetto al videoterminale",
                                     u"Verniciatore a spruzzo",
                                     u"Operatore socio-sanitario",
                                     u"Cuoco"};
const char16_t *const kReparti[] = {u"Amministrazione", u"Produzione",       u"Magazzino",    u"Logistica",
                                    u"Ufficio tecnico", u"Manutenzione",     u"Verniciatura", u"Qualità",
                                    u"Mensa aziendale", u"Reparto saldatura"};
const char16_t *const kLivelli[] = {u"1", u"2", u"3", u"3S", u"4", u"5", u"5S", u"6", u"Q", u"D1"};
// "Idoneo" is listed three times on purpose of weight: scegli picks evenly among the six entries,
// so half of the rows on average get it.
const char16_t *const kGiudizi[] = {u"Idoneo",
                                    u"Idoneo",
                                    u"Idoneo",
                                    u"Idoneo con prescrizioni",
                                    u"Idoneo con limitazioni",
                                    u"Non idoneo temporaneamente"};
// Each sentence is shorter than 100 characters. Riempi joins up to three into PRESCRIZIONI
// VARCHAR(400) and up to seven into NOTE VARCHAR(1000), so a much longer sentence here could
// overflow a column.
const char16_t *const kFrasi[] = {
    u"Evitare la movimentazione manuale di carichi superiori a 15 kg.",
    u"Uso obbligatorio di otoprotettori nelle aree con rumore superiore a 85 dB(A).",
    u"Pause di 15 minuti ogni 2 ore di lavoro al videoterminale.",
    u"Utilizzo di guanti in nitrile e di occhiali protettivi.",
    u"Non adibire a lavoro notturno fino alla prossima visita.",
    u"Rivalutazione specialistica ortopedica entro sei mesi.",
    u"Controllo dell'acuità visiva con correzione: già prescritta la visita oculistica.",
    u"Lavoratore riferisce lombalgia ricorrente; si consiglia attività fisica regolare.",
    u"Vaccinazione antitetanica da richiamare: ultima dose nel 2014.",
    u"Esami ematochimici nella norma, glicemia lievemente elevata: ripetere tra tre mesi.",
    u"Spirometria con lieve riduzione della capacità vitale, non fumatore da due anni.",
    u"Audiometria: ipoacusia bilaterale lieve sulle frequenze acute, da monitorare.",
    u"Il lavoratore è stato informato sui rischi specifici della mansione e sull'esito della visita."};
const char16_t *const kMedici[] = {u"Dott. Giorgio Valli", u"Dott.ssa Maria Teresa Conti", u"Dott. Enrico Fumagalli",
                                   u"Dott.ssa Beatrice Sala", u"Dott. Pierluigi D'Amico"};
const char16_t *const kUtenti[] = {u"ADMIN", u"SEGRETERIA", u"MEDICO1", u"MEDICO2", u"INFERMIERE"};

// Gives exactly three characters whatever the input, which keeps the fiscal code at its fixed
// length. "Rossi" gives RSS, "D'Angelo" gives DNG and "Leone", with only two consonants, gives
// LNX.
QString consonanti(const QString &s)
{
    QString out;
    for (QChar c : s.toUpper()) {
        // Spaces and apostrophes fail isLetter. Accented vowels are letters, so they have to be
        // listed beside the plain ones or the final one of "Niccolò" would count as a consonant.
        if (c.isLetter() && !QStringView(u"AEIOUÀÈÉÌÒÙ").contains(c))
            out += c;
    }
    // The padding is added before the cut, so that even a string with no consonants comes out
    // three long.
    return (out + u"XXX"_qs).left(3);
}

} // namespace

// Overwrites every field except IdDipendente, so one record can be reused row after row with
// nothing left over from the last. All draws share m_rng: adding, removing or moving one shifts
// the values of everything drawn after it.
void GeneratoreDipendenti::Riempi(RecordDipendente &r)
{
    // Incremented before use, so the first row is 1 and its MATRICOLA is M100001. The number never
    // repeats within one generator, but a new generator starts over.
    const int n = ++m_progressivo;
    const bool maschio = probabile(55);
    // Birthplace and residence are separate draws, so they usually differ but may coincide.
    const Comune &nascita = kComuni[size_t(tra(0, int(std::size(kComuni)) - 1))];
    const Comune &residenza = kComuni[size_t(tra(0, int(std::size(kComuni)) - 1))];
    r.IdAzienda = tra(1, 800);
    r.IdReparto = tra(1, 5000);
    r.IdMansione = tra(1, 300);
    r.Matricola = u"M"_qs + QString::number(100000 + n);
    r.Cognome = scegli(kCognomi);
    // About 8 rows in 100 get a double surname; the second draw does not exclude the first, so the
    // same surname can appear twice.
    if (probabile(8))
        r.Cognome += u' ' + scegli(kCognomi);
    r.Nome = maschio ? scegli(kNomiM) : scegli(kNomiF);
    r.Sesso = maschio ? u"M"_qs : u"F"_qs;
    // The largest offset, 18250 days, reaches 20 December 1999, so two-digit birth years run from
    // 50 to 99.
    r.DataNascita = QDate(1950, 1, 1).addDays(tra(0, 365 * 50));
    r.LuogoNascita = QString::fromUtf16(nascita.nome);
    r.ProvNascita = QString::fromUtf16(nascita.provincia);
    // Month letters of the Italian fiscal code, indexed by month minus one: A is January, C is
    // March and T is December.
    static const char mesi[] = "ABCDEHLMPRST";
    // The fiscal code marks women by adding 40 to the day of birth, so the 7th becomes 47, while
    // for men it stays 07.
    const int giorno = r.DataNascita.day() + (maschio ? 0 : 40);
    // The parts add up to 3+3+2+1+2+4+1 = 16 characters, the full width of CODICE_FISCALE. Rossi
    // Giulia, born 7 March 1985 in Milano, gives RSSGLX85C47F205 plus a last letter. That letter
    // is drawn at random, not computed as a check character, so the codes have the right shape but
    // need not validate.
    r.CodiceFiscale = consonanti(r.Cognome) + consonanti(r.Nome)
        + QString::number(r.DataNascita.year() % 100).rightJustified(2, u'0')
        + QChar::fromLatin1(mesi[r.DataNascita.month() - 1]) + QString::number(giorno).rightJustified(2, u'0')
        + QString::fromUtf16(nascita.catastale) + QChar(u'A' + tra(0, 25));
    r.Indirizzo = scegli(kVie) + u", "_qs + QString::number(tra(1, 250));
    if (probabile(15))
        r.Indirizzo += u"/"_qs + QChar(u'A' + tra(0, 3));
    r.Cap = QString::fromUtf16(residenza.cap);
    r.Citta = QString::fromUtf16(residenza.nome);
    r.Provincia = QString::fromUtf16(residenza.provincia);
    // About 30 rows in 100 have no phone number and carry a null string here; the two number draws
    // happen only when a phone is given.
    r.Telefono = probabile(70) ? u"0"_qs + QString::number(tra(2, 99)) + u" "_qs + QString::number(tra(100000, 9999999))
                               : QString();
    r.Cellulare = probabile(80)
        ? u"3"_qs + QString::number(tra(20, 99)) + u" "_qs + QString::number(tra(1000000, 9999999))
        : QString();
    // Builds the local part of the address, so "Anna Maria" and "D'Angelo" become
    // annamaria.dangelo. The ò of "Niccolò" is the only accent in the name lists; a new name with
    // a different accent needs its own replacement to stay plain ASCII.
    QString locale = (r.Nome + u'.' + r.Cognome).toLower();
    locale.remove(u' ');
    locale.remove(u'\'');
    locale.replace(u"ò"_qs, u"o"_qs);
    r.Email = probabile(60) ? locale + u"@azienda"_qs + QString::number(r.IdAzienda) + u".it"_qs : QString();
    r.DataAssunzione = QDate(1990, 1, 1).addDays(tra(0, 365 * 34));
    // An invalid QDate stands for an employee who has not left; otherwise the leaving date is at
    // least 30 days after hiring.
    r.DataCessazione = probabile(10) ? r.DataAssunzione.addDays(tra(30, 3000)) : QDate();
    r.Mansione = scegli(kMansioni);
    r.Reparto = scegli(kReparti);
    r.Livello = scegli(kLivelli);
    r.Tariffa = core::Money::FromUnits(qint64(tra(2500, 18000)) * 100); // whole cents
    // Weights go from 48.0 to 118.0 in steps of a tenth.
    r.Peso = 48.0 + tra(0, 700) / 10.0;
    r.DataUltimaVisita = QDate(2019, 1, 1).addDays(tra(0, 365 * 5));
    // The second draw is made only when the first fails, so the split is about 70% yearly, 15%
    // every 24 months and 15% every 6.
    r.PeriodicitaMesi = probabile(70) ? 12 : (probabile(50) ? 24 : 6);
    // addMonths clamps to the end of a shorter month, so 31 August plus 6 months is the last day
    // of February. No day is taken off here, unlike in Scadenza.
    r.DataProssimaVisita = r.DataUltimaVisita.addMonths(r.PeriodicitaMesi);
    r.Giudizio = scegli(kGiudizi);
    QStringList frasi;
    // The count is drawn once, in the loop's initialiser. A draw of 0 leaves the text empty, and a
    // sentence may be repeated.
    for (int i = tra(0, 3); i > 0; --i)
        frasi.append(scegli(kFrasi));
    r.Prescrizioni = frasi.join(u' ');
    frasi.clear();
    for (int i = tra(0, 7); i > 0; --i)
        frasi.append(scegli(kFrasi));
    r.Note = frasi.join(u' ');
    r.Medico = scegli(kMedici);
    r.Attivo = probabile(90);
    r.Videoterminalista = probabile(35);
    r.Notturno = probabile(15);
    r.Privacy = probabile(95);
    r.UtenteModifica = scegli(kUtenti);
    r.DataModifica = QDateTime(QDate(2024, 1, 1).addDays(tra(0, 200)), QTime(tra(7, 19), tra(0, 59), tra(0, 59)));
    r.NumeroVisite = tra(0, 30);
}

// ---------------------------------------------------------------- database

namespace {

// Run in this order by DatabaseProva: the trigger names both the table and the generator, so it
// has to come last. It numbers a row whose key arrives as null or 0 and leaves any other key
// alone. In dialect 1 a DATE also holds the time of day, which is why DATA_MODIFICA can keep its
// hours.
const char16_t *const kSchema[] = {
    uR"(CREATE TABLE DIPENDENTI_PROVA (
  ID_DIPENDENTE INTEGER NOT NULL PRIMARY KEY,
  ID_AZIENDA INTEGER,
  ID_REPARTO INTEGER,
  ID_MANSIONE INTEGER,
  MATRICOLA VARCHAR(20),
  COGNOME VARCHAR(60),
  NOME VARCHAR(60),
  SESSO CHAR(1),
  DATA_NASCITA DATE,
  LUOGO_NASCITA VARCHAR(60),
  PROV_NASCITA VARCHAR(2),
  CODICE_FISCALE VARCHAR(16),
  INDIRIZZO VARCHAR(100),
  CAP VARCHAR(5),
  CITTA VARCHAR(60),
  PROVINCIA VARCHAR(2),
  TELEFONO VARCHAR(30),
  CELLULARE VARCHAR(30),
  EMAIL VARCHAR(80),
  DATA_ASSUNZIONE DATE,
  DATA_CESSAZIONE DATE,
  MANSIONE VARCHAR(80),
  REPARTO VARCHAR(60),
  LIVELLO VARCHAR(10),
  TARIFFA NUMERIC(9,2),
  PESO DOUBLE PRECISION,
  DATA_ULTIMA_VISITA DATE,
  DATA_PROSSIMA_VISITA DATE,
  PERIODICITA_MESI INTEGER,
  GIUDIZIO VARCHAR(60),
  PRESCRIZIONI VARCHAR(400),
  NOTE VARCHAR(1000),
  MEDICO VARCHAR(60),
  FLAG_ATTIVO CHAR(1),
  FLAG_VDT CHAR(1),
  FLAG_NOTTURNO CHAR(1),
  FLAG_PRIVACY CHAR(1),
  UTENTE_MODIFICA VARCHAR(20),
  DATA_MODIFICA DATE,
  NUMERO_VISITE INTEGER))",
    u"CREATE GENERATOR GEN_DIPENDENTI_PROVA",
    uR"(CREATE TRIGGER DIPENDENTI_PROVA_BI FOR DIPENDENTI_PROVA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID_DIPENDENTE IS NULL OR NEW.ID_DIPENDENTE = 0) THEN
    NEW.ID_DIPENDENTE = GEN_ID(GEN_DIPENDENTI_PROVA, 1);
END)"};

} // namespace

// Delegates to the other constructor, turning kSchema into the list of statements that it expects.
DatabaseProva::DatabaseProva(bool forcedWrites)
    : DatabaseProva(forcedWrites, [] {
        QStringList istruzioni;
        for (const char16_t *istruzione : kSchema)
            istruzioni.append(QString::fromUtf16(istruzione));
        return istruzioni;
    }())
{ }

// Creates the file first and then runs the statements in list order, skipping blank ones. A folder
// or database that cannot be created ends in std::runtime_error, so a constructed object has an
// open database.
DatabaseProva::DatabaseProva(bool forcedWrites, const QStringList &istruzioni)
{
    if (!m_cartella.isValid())
        throw std::runtime_error("cartella temporanea non creata");
    m_percorso = m_cartella.filePath(u"bench.fdb"_qs);
    core::fb::ParametriConnessione p;
    p.database = m_percorso;
    p.forcedWrites = forcedWrites;
    m_db.SetParametri(p);
    const core::Esito e = m_db.Create();
    if (!e.ok)
        throw std::runtime_error((e.messaggio + u'\n' + e.dettagli).toStdString());
    for (const QString &istruzione : istruzioni) {
        if (!istruzione.trimmed().isEmpty())
            (void)m_db.Esegui(istruzione.trimmed());
    }
}

// Closes the database while its folder still exists. m_cartella is declared first and therefore
// destroyed last, and it removes the folder together with the file.
DatabaseProva::~DatabaseProva() { m_db.Close(); }

// The record is a throwaway that needs no database, since only its column table matters. The false
// given to GeneraInsert must match the one RiempiTabella gives to RiempiValori, or placeholders
// and values would no longer line up. The RETURNING column is what Inserimento reads the new key
// from.
QString TestoInsert()
{
    RecordDipendente r(core::tstrInsert);
    const core::ComandoSql c = r.GeneraInsert(false);
    return c.sql() + u" RETURNING "_qs + kChiave;
}

// ---------------------------------------------------------------- raw client

namespace grezzo {

namespace {

// Passed to every statement call as well as to the attach. The rest of this code counts on it:
// DATE columns are described as SQL_TIMESTAMP, the only date type LegaParametri and LeggiTutto
// handle by name.
constexpr unsigned short kDialetto = 1;
constexpr int kGiornoZeroJulian = 2400001; // julian day of ISC day 0 (17 Nov 1858)

// Appends one parameter block entry: tag, length, then the bytes. "UTF8" becomes the tag, 4 and
// four characters. The length has a single byte, so v must not exceed 255 bytes.
void aggiungiTesto(std::vector<char> &b, char tag, const std::string &v)
{
    b.push_back(tag);
    b.push_back(char(v.size()));
    b.insert(b.end(), v.begin(), v.end());
}

// Sizes the memory for n columns and zeroes it. sqln is the capacity offered to the client, which
// reports the real count in sqld. The returned pointer looks into memoria, so it dies as soon as
// that vector is resized or assigned again.
XSQLDA *preparaDa(std::vector<char> &memoria, int n)
{
    memoria.assign(XSQLDA_LENGTH(n), 0);
    auto *da = reinterpret_cast<XSQLDA *>(memoria.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

} // namespace

// Works in two passes: the first adds up the offsets, the second hands out pointers. They cannot
// be merged, because a vector that grows may move and leave earlier columns pointing at freed
// memory. Both vectors must then stay untouched for as long as da is used for fetching.
void BufferUscita(XSQLDA *da, std::vector<char> &dati, std::vector<short> &indicatori)
{
    size_t totale = 0;
    std::vector<size_t> posizioni(size_t(da->sqld));
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR &v = da->sqlvar[i];
        // Rounds up to the next multiple of 8. A VARCHAR of 20 bytes at offset 0 takes 22 with its
        // length prefix, so the next column starts at 24.
        totale = (totale + 7) & ~size_t(7);
        posizioni[size_t(i)] = totale;
        // sqllen of a VARYING leaves out the two-byte length stored before the text. The lowest
        // bit of sqltype only says whether the column is nullable, so it is masked off before
        // comparing.
        totale += size_t(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
    }
    dati.assign(totale + 8, 0);
    indicatori.assign(size_t(da->sqld), 0);
    for (int i = 0; i < da->sqld; ++i) {
        da->sqlvar[i].sqldata = dati.data() + posizioni[size_t(i)];
        da->sqlvar[i].sqlind = &indicatori[size_t(i)];
    }
}

// 15 November 2023 plus 3 months: tm_mon 10 + 3 = 13, so the year goes up by one, the month
// becomes 1 (February), and the result is 14 February 2024. mesi must not push the total below
// zero, since the remainder is used as an index into giorni.
ISC_TIMESTAMP Scadenza(const ISC_TIMESTAMP &data, int mesi)
{
    std::tm t{};
    isc_decode_timestamp(const_cast<ISC_TIMESTAMP *>(&data), &t);
    const int totale = t.tm_mon + mesi;
    t.tm_year += totale / 12;
    t.tm_mon = totale % 12;
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int anno = t.tm_year + 1900;
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    const int fine = giorni[t.tm_mon] + (t.tm_mon == 1 && bisestile ? 1 : 0);
    // Must come before the encoding, as a day past the month's end is not a valid date. 31 January
    // 2023 plus one month becomes 28 February, and 27 February once the day is taken off.
    if (t.tm_mday > fine)
        t.tm_mday = fine;
    t.tm_hour = t.tm_min = t.tm_sec = 0;
    ISC_TIMESTAMP r;
    isc_encode_timestamp(&t, &r);
    // The day comes off the encoded day number, not off tm_mday, so 1 March steps back to the end
    // of February with no further month arithmetic.
    r.timestamp_date -= 1;
    r.timestamp_time = 0;
    return r;
}

namespace {

// Counts days from ISC day 0 and time in tenths of a millisecond. 1 January 2000 is Julian day
// 2451545, hence 51544, and 08:00 is 28,800,000 ms, hence 288,000,000. An invalid time, as passed
// for plain dates, means midnight.
ISC_TIMESTAMP momento(const QDate &d, const QTime &t)
{
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(d.toJulianDay() - kGiornoZeroJulian);
    ts.timestamp_time = ISC_TIME(t.isValid() ? t.msecsSinceStartOfDay() * 10 : 0);
    return ts;
}

// Prepares in a short read-only transaction of its own; the statement stays prepared after the
// commit and can run later in another one. out needs its sqln set beforehand. When it is too small
// for the result, sqld comes back larger than sqln and the caller has to describe again.
void prepara(Connessione &c, isc_stmt_handle *h, const QString &sql, XSQLDA *out)
{
    ISC_STATUS_ARRAY st;
    isc_dsql_allocate_statement(st, c.handle(), h);
    Verifica(st, "allocate");
    Transazione tr(c, false);
    const QByteArray testo = sql.toUtf8();
    // A length of 0 tells the client that the text ends at its null character, which QByteArray
    // provides.
    isc_dsql_prepare(st, tr.handle(), h, 0, testo.constData(), kDialetto, out);
    Verifica(st, "prepare");
    tr.Conferma();
}

} // namespace

// An error is a vector that starts with 1 followed by a nonzero code; anything else returns
// quietly. It has to be called before the same vector goes to another client call, which would
// overwrite the result.
void Verifica(const ISC_STATUS *stato, const char *dove)
{
    if (stato[0] != 1 || stato[1] == 0)
        return;
    std::string testo = dove;
    char buffer[512];
    const ISC_STATUS *p = stato;
    // fb_interpret moves p forward one message at a time and returns 0 at the end, so the
    // exception text reads as the failed step followed by every message, joined by colons.
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        testo += std::string(": ") + buffer;
    throw std::runtime_error(testo);
}

// The parameter block opens with its version byte. UTF8 as the connection character set matches
// the UTF-8 strings held in Valore and Riga, so they travel without conversion on this side.
Connessione::Connessione(const QString &percorso)
{
    std::vector<char> dpb = {char(isc_dpb_version1)};
    aggiungiTesto(dpb, isc_dpb_user_name, "SYSDBA");
    aggiungiTesto(dpb, isc_dpb_lc_ctype, "UTF8");
    // The dialect is a numeric entry: its length, 4, then the value as four bytes with the lowest
    // first.
    dpb.insert(dpb.end(), {char(isc_dpb_sql_dialect), 4, char(kDialetto), 0, 0, 0});
    const QByteArray nome = percorso.toUtf8();
    ISC_STATUS_ARRAY st;
    isc_attach_database(st, short(nome.size()), nome.constData(), &m_handle, short(dpb.size()), dpb.data());
    Verifica(st, "attach");
}

// The status is ignored because a destructor should not throw. Statements and transactions on this
// connection must be gone by now, so they are declared after it.
Connessione::~Connessione()
{
    ISC_STATUS_ARRAY st;
    if (m_handle)
        isc_detach_database(st, &m_handle);
}

Transazione::Transazione(Connessione &c, bool scrittura)
{
    std::vector<char> tpb = {char(isc_tpb_version3), char(scrittura ? isc_tpb_write : isc_tpb_read),
                             char(isc_tpb_read_committed), char(isc_tpb_rec_version)};
    // A writer waits up to 30 seconds for a lock, the value being four bytes with the lowest
    // first. A reader never waits.
    if (scrittura)
        tpb.insert(tpb.end(), {char(isc_tpb_wait), char(isc_tpb_lock_timeout), 4, 30, 0, 0, 0});
    else
        tpb.push_back(char(isc_tpb_nowait));
    ISC_STATUS_ARRAY st;
    isc_start_transaction(st, &m_handle, 1, c.handle(), static_cast<unsigned short>(tpb.size()), tpb.data());
    Verifica(st, "start transaction");
}

// Anything not confirmed is rolled back, so an exception between start and Conferma undoes the
// whole transaction.
Transazione::~Transazione()
{
    ISC_STATUS_ARRAY st;
    if (m_handle)
        isc_rollback_transaction(st, &m_handle);
}

// Call it once, at the end. A failed commit throws before the handle is cleared, which leaves the
// rollback to the destructor.
void Transazione::Conferma()
{
    ISC_STATUS_ARRAY st;
    isc_commit_transaction(st, &m_handle);
    Verifica(st, "commit");
    m_handle = 0;
}

// Fills only the text field. LegaParametri picks the field by the type of the parameter, not by
// how the value was made, so an Intero value bound to a text parameter would go out as an empty
// string.
Valore Testo(const QString &t)
{
    Valore v;
    v.testo = t.toStdString();
    return v;
}

Valore Intero(qint64 n)
{
    Valore v;
    v.intero = n;
    return v;
}

Valore Data(const QDate &d)
{
    Valore v;
    v.momento = momento(d, QTime());
    return v;
}

// Keeps the order and number of the fields, since the result is bound by position. The type of
// each value decides which C field is filled, and the others stay at zero.
Riga DaValori(const core::TMyRecord::ListaCampi &valori)
{
    Riga riga(valori.size());
    for (size_t i = 0; i < valori.size(); ++i) {
        const core::Valore &v = valori[i].valore;
        Valore &g = riga[i];
        switch (v.tipo()) {
        case core::Valore::Tipo::Intero:
            g.intero = v.toInt64();
            break;
        case core::Valore::Tipo::Importo:
            // The table's only amount is a NUMERIC(9,2): cents.
            g.intero = v.toMoney().Units() / (core::Money::kScala / 100);
            break;
        case core::Valore::Tipo::Reale:
            g.reale = v.toDouble();
            break;
        case core::Valore::Tipo::Data:
            g.momento = momento(std::get<QDate>(v.variante()), QTime());
            break;
        case core::Valore::Tipo::Momento: {
            const auto &m = std::get<core::Valore::Momento>(v.variante());
            g.momento = momento(m.data, m.ora);
            break;
        }
        default:
            // Every kind without a case of its own travels as text, and the server converts it to
            // the column's type.
            g.testo = v.toString().toStdString();
            break;
        }
    }
    return riga;
}

// ---------------------------------------------------------------- raw insert

// The parameters of a prepared statement described into `in`: fixed-size values into one
// buffer, texts sent as CHAR of their own length, straight from the row's string.
static void PreparaIngresso(isc_stmt_handle *handle, std::vector<char> &m_in, std::vector<char> &m_dati,
                            std::vector<short> &m_indicatori)
{
    // The first guess has room for 64 parameters; sqld then tells how many the statement really
    // has.
    XSQLDA *i = preparaDa(m_in, 64);
    ISC_STATUS_ARRAY st;
    isc_dsql_describe_bind(st, handle, kDialetto, i);
    Verifica(st, "describe bind");
    // Wide tables (the exam modules) take more parameters than the first guess.
    if (i->sqld > i->sqln) {
        // Growing the area replaces the memory behind i, so the pointer is taken again and the
        // description repeated; the first one lacked the parameters that did not fit.
        i = preparaDa(m_in, i->sqld);
        isc_dsql_describe_bind(st, handle, kDialetto, i);
        Verifica(st, "describe bind");
    }
    // Fixed-size values go to one buffer; texts are sent as CHAR of their own length,
    // straight from the row's string.
    m_dati.assign(size_t(i->sqld) * 16, 0);
    // An indicator of zero marks a parameter as not null.
    m_indicatori.assign(size_t(i->sqld), 0);
    for (int k = 0; k < i->sqld; ++k) {
        XSQLVAR &v = i->sqlvar[k];
        v.sqlind = &m_indicatori[size_t(k)];
        switch (v.sqltype & ~1) {
        case SQL_VARYING:
        case SQL_TEXT:
        case SQL_BLOB: // a text blob takes its text as a string parameter
            // Adding 1 declares the parameter nullable. Its data pointer and length are left for
            // LegaParametri, since they change with every row.
            v.sqltype = SQL_TEXT + 1;
            break;
        default:
            v.sqldata = m_dati.data() + size_t(k) * 16;
            break;
        }
    }
}

// Binds the row's values to the described parameters.
static void LegaParametri(XSQLDA *i, const Riga &riga)
{
    // riga must hold at least as many values as the statement has parameters, in the same order;
    // the index is not checked.
    for (int k = 0; k < i->sqld; ++k) {
        XSQLVAR &v = i->sqlvar[k];
        const Valore &g = riga[size_t(k)];
        switch (v.sqltype & ~1) {
        case SQL_TEXT:
            // Only the pointer is stored, so the row must stay alive and unchanged until the
            // statement has been executed. The length is a short, which limits a text to 32767
            // bytes.
            v.sqldata = const_cast<char *>(g.testo.data());
            v.sqllen = short(g.testo.size());
            break;
        case SQL_SHORT: {
            // Narrowed to the width the server described, as copying the 64-bit field would write
            // more bytes than the type has.
            const short x = short(g.intero);
            std::memcpy(v.sqldata, &x, sizeof x);
            break;
        }
        case SQL_LONG: {
            const ISC_LONG x = ISC_LONG(g.intero);
            std::memcpy(v.sqldata, &x, sizeof x);
            break;
        }
        case SQL_INT64:
            std::memcpy(v.sqldata, &g.intero, sizeof g.intero);
            break;
        case SQL_DOUBLE:
            std::memcpy(v.sqldata, &g.reale, sizeof g.reale);
            break;
        case SQL_FLOAT: {
            const float x = float(g.reale);
            std::memcpy(v.sqldata, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP:
            std::memcpy(v.sqldata, &g.momento, sizeof g.momento);
            break;
        default:
            throw std::runtime_error("tipo di parametro non previsto");
        }
    }
}

Inserimento::Inserimento(Connessione &c, const QString &sql)
{
    // Room for a single output column is enough, because a RETURNING with more is refused below.
    XSQLDA *o = preparaDa(m_out, 1);
    prepara(c, &m_handle, sql, o);
    if (o->sqld > 1)
        throw std::runtime_error("RETURNING atteso con una colonna");
    if (o->sqld == 1) {
        // Asks for the key as a 32-bit integer whatever the column's own type, written by the
        // client straight into m_chiave. The descriptor keeps the addresses of two members, so the
        // object must stay where it was built.
        o->sqlvar[0].sqltype = SQL_LONG + 1;
        o->sqlvar[0].sqldata = reinterpret_cast<char *>(&m_chiave);
        o->sqlvar[0].sqlind = &m_indicatoreChiave;
    }

    PreparaIngresso(&m_handle, m_in, m_dati, m_indicatori);
}

Inserimento::~Inserimento()
{
    ISC_STATUS_ARRAY st;
    if (m_handle)
        isc_dsql_free_statement(st, &m_handle, DSQL_drop);
}

// The row is bound again on each call while the statement stays prepared. The key belongs to the
// row just inserted and is overwritten by the next call; without a RETURNING it stays 0.
qint64 Inserimento::Esegui(Transazione &tr, const Riga &riga)
{
    XSQLDA *i = in();
    LegaParametri(i, riga);
    ISC_STATUS_ARRAY st;
    // The output area is passed only when the statement returns something; otherwise the client
    // gets a null pointer.
    isc_dsql_execute2(st, tr.handle(), &m_handle, kDialetto, i, out()->sqld ? out() : nullptr);
    Verifica(st, "execute");
    return m_chiave;
}

// ---------------------------------------------------------------- raw fetch

Lettura::Lettura(Connessione &c, const QString &sql)
    : m_conn(c)
{
    XSQLDA *o = preparaDa(m_out, 128);
    prepara(c, &m_handle, sql, o);
    if (o->sqld > o->sqln) {
        // A wider table (the upper-limb questionnaire has 149 columns): described again
        // into an area of its size.
        const int n = o->sqld;
        o = preparaDa(m_out, n);
        ISC_STATUS_ARRAY st;
        // Describes the prepared statement again without preparing it a second time.
        isc_dsql_describe(st, &m_handle, kDialetto, o);
        Verifica(st, "describe");
        if (o->sqld > o->sqln)
            throw std::runtime_error("troppe colonne");
    }
    // Has to follow the last describe, because preparing a new area would wipe the data pointers
    // set here.
    BufferUscita(o, m_dati, m_indicatori);
    // One buffer serves every blob. Its size must fit an unsigned short, the type isc_get_segment
    // takes for it.
    m_segmento.assign(16384, 0);
    PreparaIngresso(&m_handle, m_in, m_datiIn, m_indicatoriIn);
}

Lettura::~Lettura()
{
    ISC_STATUS_ARRAY st;
    if (m_handle)
        isc_dsql_free_statement(st, &m_handle, DSQL_drop);
}

int Lettura::Colonne() const { return reinterpret_cast<const XSQLDA *>(m_out.data())->sqld; }

// Executes, fetches to the end and closes the cursor, so the same object can be run again. The sum
// has no meaning of its own: it makes the pass touch every non-null column. It is unsigned, so
// negative values and overflow simply wrap. righe restarts from 0 on each call.
quint64 Lettura::LeggiTutto(Transazione &tr, int &righe, const Riga &parametri)
{
    ISC_STATUS_ARRAY st;
    XSQLDA *i = reinterpret_cast<XSQLDA *>(m_in.data());
    if (i->sqld > 0)
        LegaParametri(i, parametri);
    isc_dsql_execute(st, tr.handle(), &m_handle, kDialetto, i->sqld > 0 ? i : nullptr);
    Verifica(st, "execute");
    XSQLDA *o = out();
    quint64 somma = 0;
    righe = 0;
    for (;;) {
        // The client returns 100 when there are no more rows, which is not an error and so is
        // tested before Verifica.
        if (isc_dsql_fetch(st, &m_handle, kDialetto, o) == 100)
            break;
        Verifica(st, "fetch");
        ++righe;
        for (int k = 0; k < o->sqld; ++k) {
            const XSQLVAR &v = o->sqlvar[k];
            // A negative indicator means null, and the buffer may still hold the previous row's
            // value, so the column is skipped.
            if ((v.sqltype & 1) && *v.sqlind < 0)
                continue;
            const char *p = v.sqldata;
            switch (v.sqltype & ~1) {
            case SQL_VARYING: {
                unsigned short n;
                std::memcpy(&n, p, 2);
                // Adds the length and the last byte: "Roma" gives 4 + 97 = 101. The check on n
                // keeps an empty string from reading a byte of the prefix.
                somma += n + (n ? quint8(p[2 + n - 1]) : 0);
                break;
            }
            case SQL_TEXT:
                // A CHAR has no length prefix and is padded to sqllen, so the first and last bytes
                // of the full width are read.
                somma += quint8(p[0]) + quint8(p[v.sqllen - 1]);
                break;
            case SQL_SHORT: {
                short x;
                std::memcpy(&x, p, sizeof x);
                somma += quint64(x);
                break;
            }
            case SQL_LONG: {
                ISC_LONG x;
                std::memcpy(&x, p, sizeof x);
                somma += quint64(x);
                break;
            }
            case SQL_DOUBLE: {
                double x;
                std::memcpy(&x, p, sizeof x);
                somma += quint64(x);
                break;
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP x;
                std::memcpy(&x, p, sizeof x);
                somma += quint64(x.timestamp_date) + x.timestamp_time;
                break;
            }
            case SQL_BLOB:
                // The row holds only the blob's identifier; its content takes further calls in the
                // same transaction.
                somma += blob(tr, p);
                break;
            default:
                somma += quint8(p[0]);
                break;
            }
        }
    }
    // DSQL_close ends the cursor but keeps the statement prepared for the next pass; only the
    // destructor drops it.
    isc_dsql_free_statement(st, &m_handle, DSQL_close);
    Verifica(st, "close");
    return somma;
}

// Sums length and last byte of each piece, as is done for VARCHAR columns, and an empty blob gives
// 0. The identifier is copied into an ISC_QUAD first, so the code does not depend on how id is
// aligned.
quint64 Lettura::blob(Transazione &tr, const char *id)
{
    ISC_QUAD quad;
    std::memcpy(&quad, id, sizeof quad);
    isc_blob_handle b = 0;
    ISC_STATUS_ARRAY st;
    isc_open_blob2(st, m_conn.handle(), tr.handle(), &b, &quad, 0, nullptr);
    Verifica(st, "open blob");
    quint64 somma = 0;
    for (;;) {
        unsigned short letti = 0;
        const ISC_STATUS r = isc_get_segment(st, &b, &letti, static_cast<unsigned short>(m_segmento.size()),
                                             m_segmento.data());
        if (r == isc_segstr_eof)
            break;
        // isc_segment means that the segment is longer than the buffer and the rest comes with the
        // next call. It counts as data, not as a failure.
        if (r != 0 && r != isc_segment)
            Verifica(st, "get segment");
        somma += letti + (letti ? quint8(m_segmento[letti - 1u]) : 0);
    }
    isc_close_blob(st, &b);
    Verifica(st, "close blob");
    return somma;
}

} // namespace grezzo

// Uses a second connection to the file that the record layer already has open. A failure on any
// row leaves the table as it was, since the commit comes after the loop. The generator starts from
// its default seed, so each call draws the same sequence of rows.
void RiempiTabella(DatabaseProva &prova, int n)
{
    grezzo::Connessione conn(prova.Percorso());
    grezzo::Inserimento ins(conn, TestoInsert());
    GeneratoreDipendenti gen;
    RecordDipendente r(core::tstrInsert, &prova.db());
    grezzo::Transazione tr(conn, true);
    for (int i = 0; i < n; ++i) {
        gen.Riempi(r);
        // Copies the fields into the record's value list, so it must run after Riempi and before
        // GetValori, or the values of the previous row would be sent.
        r.RiempiValori(false);
        ins.Esegui(tr, grezzo::DaValori(r.GetValori()));
    }
    tr.Conferma();
}

// For a file that already exists, where DatabaseProva creates one. The parameters must be set
// before Open, which takes the path from them.
void ApriArchivio(core::Database &db, const QString &percorso)
{
    core::fb::ParametriConnessione p;
    p.database = percorso;
    db.SetParametri(p);
    const core::Esito e = db.Open();
    if (!e.ok)
        throw std::runtime_error((e.messaggio + u'\n' + e.dettagli).toStdString());
}

void ApriCopiaModello(const QString &modello, core::Database &db, const QString &percorso)
{
    // QFile::copy does not overwrite, so an existing file at percorso also ends in this exception.
    if (!QFile::copy(modello, percorso))
        throw std::runtime_error("copia di " + modello.toStdString() + " non riuscita");
    // The copy takes over the permissions of the template, so a read-only template would give a
    // database that cannot be written.
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
    ApriArchivio(db, percorso);
}

// Statements run in script order. An exception stops the script there, with the earlier statements
// already executed.
void EseguiScript(core::Database &db, const QString &script)
{
    for (const QString &istruzione : core::DividiScript(script))
        (void)db.Esegui(core::ComandoSql(istruzione));
}

// New IDs continue from the highest one in the table, while codes restart at 1. With a highest ID
// of 40, two descriptions get IDs 41 and 42 and codes 1 and 2. COALESCE makes an empty table count
// as 0, and an empty list inserts nothing.
void InserisciStatiDipendente(core::Database &db, const QStringList &descrizioni)
{
    const int base =
        db.Seleziona(core::ComandoSql(u"SELECT COALESCE(MAX(ID), 0) FROM TABELLE"_qs)).valore(0, 0).toInt();
    for (int s = 0; s < descrizioni.size(); ++s)
        (void)db.Esegui(core::ComandoSql(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES ("_qs)
                            .Parametro(base + 1 + s)
                            .Testo(u", 'STATO DEL DIPENDENTE', "_qs)
                            .Parametro(s + 1)
                            .Testo(u", "_qs)
                            .Parametro(descrizioni.at(s))
                            .Testo(u", 'S')"_qs));
}

} // namespace vorkan::bench

/*
 * Translates between the numbers used in memory, the short texts that are stored and the wording
 * that is shown. Enumerations go through one-line wrappers that pick a constant table and pass it
 * to a shared lookup, where position + 1 is the number and 0 means no value. Lists that have only
 * wording are read by plain index through voceLista, and two small tables at the end go from text
 * to text with no number between. No function keeps state between calls, so they can be called in
 * any order. Input that is not listed never raises an error: it gives an empty text, 0 or, for
 * StatiPreventivo, 255.
 */
#include "core/base/conversioni.h"

#include "core/base/costanti.h"

#include <span>

namespace vorkan::core {

namespace {

// One listed value: index + 1 is its code. Enumerations without a display form have
// no description.
struct Voce {
    // Compared as a whole and case-sensitively, so it must be unique within its table: of two
    // equal texts codice would only ever find the first.
    const char16_t *memorizzato;
    // With nullptr here, descrizione answers with an empty text and codiceDaDescrizione never
    // matches the entry.
    const char16_t *descrizione;
};

// Turns a null pointer into an empty text, which lets the lookups below return either field
// without checking it first.
QString testo(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// From number to stored text. The span lets one function serve tables of every length. For kSesso,
// 2 reads entry 1 and gives "F", while 0 and 3 give an empty text.
QString memorizzato(std::span<const Voce> voci, int codice)
{
    // This must come before the subtraction below: code 0 would become -1 and, as a size_t, a huge
    // index past the table.
    if (codice < 1 || codice > int(voci.size()))
        return {};
    return testo(voci[size_t(codice - 1)].memorizzato);
}

// From stored text to number, the inverse of memorizzato. For kSesso, "F" is found at index 1 and
// gives 2. An unlisted text gives 0 just as an empty one does, so the caller can't tell the two
// apart, and writing that 0 back through memorizzato stores an empty text.
int codice(std::span<const Voce> voci, const QString &t)
{
    if (t.isEmpty())
        return 0;
    for (size_t i = 0; i < voci.size(); ++i) {
        if (t == QStringView(voci[i].memorizzato))
            return int(i) + 1;
    }
    return 0;
}

// From number to wording, with the same range rule as memorizzato. An empty result means either a
// number outside the table or an entry without a display form.
QString descrizione(std::span<const Voce> voci, int codice)
{
    if (codice < 1 || codice > int(voci.size()))
        return {};
    return testo(voci[size_t(codice - 1)].descrizione);
}

// From wording back to number. It needs the exact text that descrizione returns, accents, case and
// punctuation included, so rewording an entry also changes what is accepted here.
int codiceDaDescrizione(std::span<const Voce> voci, const QString &d)
{
    // Needed because an entry with a null description compares equal to an empty text: without
    // this check an empty input would return the number of the first such entry instead of 0.
    if (d.isEmpty())
        return 0;
    for (size_t i = 0; i < voci.size(); ++i) {
        if (d == QStringView(voci[i].descrizione))
            return int(i) + 1;
    }
    return 0;
}

// A text of a fixed list by index, empty outside it.
template<size_t N> QString voceLista(const char16_t *const (&lista)[N], int indice)
{
    // Unlike the Voce tables, the index is used as it is, with no shift by one, and 0 is a valid
    // position.
    return indice >= 0 && indice < int(N) ? QString::fromUtf16(lista[indice]) : QString();
}

// The order of the entries is the numbering, here S = 1 and N = 2. In this and the following
// tables a new entry belongs at the end: inserted earlier, it would shift the number of every
// entry after it.
constexpr Voce kTriStato[] = {{u"S", u"Sì"}, {u"N", u"No"}};
// Two-letter "DS" is an entry of its own with number 3. Since whole texts are compared, it is
// never taken for "D" or "S".
constexpr Voce kLatoNormopatologia[] = {{u"D", u"Dx"}, {u"S", u"Sx"}, {u"DS", u"Dx/Sx"}};
constexpr Voce kGiudizioRI[] = {{u"I", nullptr}, {u"C", nullptr}, {u"N", nullptr}};
constexpr Voce kTipoVisitaProtocollo[] = {{u"P", nullptr}, {u"R", nullptr}, {u"S", nullptr}};
constexpr Voce kSesso[] = {{u"M", u"Maschio"}, {u"F", u"Femmina"}};
// Searched by wording as well as by stored text, so the descriptions must stay unique too.
constexpr Voce kTipoPersona[] = {
    {u"PP", u"Resp. Prevenzione Protezione"}, {u"AN", u"Antincendio"},
    {u"RI", u"Rilevazione Rischi"},           {u"RU", u"Rilevazione Rumore"},
    {u"VI", u"Rilevazione Vibrazioni"},       {u"PR", u"Primo Soccorso"},
    {u"SL", u"Resp. Sicurezza Lavoratori"},
};
constexpr Voce kTipoEnte[] = {{u"AS", u"ASL"}, {u"SE", u"SERT"}};
// X, Y and Z stand for two defects at once, since a field holds one entry of this table. The
// letters are not initials throughout: L is "Altro", and K and J are the right and left eye of the
// same defect.
constexpr Voce kDifettoVisivo[] = {
    {u"M", u"Miopia"},        {u"A", u"Astigmatismo"},    {u"P", u"Presbiopia"},      {u"I", u"Ipermetropia"},
    {u"L", u"Altro"},         {u"X", u"Miopia - Astig."}, {u"Y", u"Miopia - Presb."}, {u"Z", u"Presb. - Astig."},
    {u"D", u"Cecità OD"},     {u"S", u"Cecità OS"},       {u"C", u"Cheracotono"},     {u"K", u"Ipovisione OD"},
    {u"J", u"Ipovisione OS"},
};
constexpr Voce kTipoLenti[] = {
    {u"M", u"Monofocali"},
    {u"B", u"Bifocali"},
    {u"C", u"A Contatto"},
    {u"P", u"Progressive"},
};
constexpr Voce kCorrezione[] = {{u"L", nullptr}, {u"V", nullptr}, {u"E", nullptr}};
constexpr Voce kVisione[] = {{u"N", nullptr}, {u"A", nullptr}};
constexpr Voce kTestAmsler[] = {{u"R", nullptr}, {u"V", nullptr}, {u"U", nullptr}};
// N is 1 and P is 2 here, the reverse of kEsitoDrogheAllegato3B. The numbers of the two tables
// must not be exchanged, although their letters mean the same.
constexpr Voce kEsitoDroga[] = {{u"N", u"negativo"}, {u"P", u"positivo"}};
constexpr Voce kTipoNota[] = {{u"S", u"Sopralluoghi"}};
constexpr Voce kTipoOffice[] = {{u"M", u"Microsoft Office"}, {u"O", u"Open Office"}};
constexpr Voce kModalitaPdf[] = {{u"W", nullptr}, {u"P", nullptr}};
constexpr Voce kConservazioneCartelle[] = {{u"A", u"Sede dell'azienda"}, {u"D", u"Studio medico"}};
// P is "Preventivo" and the periodic check is E, so the letter can't be guessed from the wording.
constexpr Voce kTipoAccertamentoDroghe[] = {
    {u"P", u"Preventivo"},     {u"E", u"Periodico"}, {u"R", u"Ragionevole dubbio"},
    {u"I", u"Dopo incidente"}, {u"F", u"Follow up"}, {u"O", u"Post sospensione"},
};
// Presenti is 1 and Assenti 2, while kAcrometria lists the same two letters the other way round.
constexpr Voce kRiflessoPupillare[] = {{u"P", u"Presenti"}, {u"A", u"Assenti"}, {u"D", u"Deboli"}};
constexpr Voce kRomberg[] = {{u"N", u"Negativo"}, {u"P", u"Positivo"}};
constexpr Voce kLinguaggio[] = {{u"N", u"Normale"}, {u"A", u"Alterato"}, {u"I", u"Impastato"}};
constexpr Voce kProvaIndiceNaso[] = {{u"R", u"Riuscita"}, {u"F", u"Fallita"}, {u"D", u"Dubbia"}};
constexpr Voce kMarcia[] = {{u"S", u"Sicura"}, {u"I", u"Incerta"}};
constexpr Voce kAcrometria[] = {{u"A", u"Assenti"}, {u"P", u"Presenti"}};
constexpr Voce kOrientamentoSpazioTempo[] = {{u"N", u"Normale"}, {u"A", u"Alterato"}};
constexpr Voce kSensorio[] = {{u"I", u"Integro"}, {u"A", u"Alterato"}};
// "No" comes last and has number 3, so a test for 2, which means no in kTriStato, would here
// select the bilateral case.
constexpr Voce kDisturbiNasali[] = {{u"M", u"Sì, Monolaterali"}, {u"B", u"Sì, Bilaterali"}, {u"N", u"No"}};
// P is 1 and N is 2: a positive result has number 1 here and number 2 in kEsitoDroga.
constexpr Voce kEsitoDrogheAllegato3B[] = {{u"P", u"Positivo"}, {u"N", u"Negativo"}};
// S is the administrator and N the secretary. These letters are also the yes and no of kTriStato,
// so a stored letter means something only together with its table.
constexpr Voce kTipoUtente[] = {{u"S", u"Amministratore"}, {u"D", u"Dottore"}, {u"N", u"Segretaria"}};
// Its numbers start with D = 1, whereas kSecchezzaUdito and kManovraRachide put N first, so the
// same side has a different number in each of them.
constexpr Voce kLato[] = {{u"D", nullptr}, {u"S", nullptr}, {u"E", nullptr}, {u"R", nullptr}};
constexpr Voce kRisultatoAudiometriaRsm[] = {
    {u"N", u"nella norma"},
    {u"A", u"deficit uditivo di tipo acustico"},
    {u"T", u"deficit uditivo di tipo trasmissivo"},
    {u"M", u"deficit di tipo misto"},
};
constexpr Voce kTipoInfortunio[] = {{u"L", u"Lavorativo"}, {u"X", u"Extra Lavorativo"}};
// Holds the same letters as kErnieDiscali below, but each has its own table, so an entry added to
// one leaves the other as it was.
constexpr Voce kObesitaRachide[] = {{u"S", nullptr}, {u"N", nullptr}, {u"P", nullptr}};
constexpr Voce kErnieDiscali[] = {{u"S", nullptr}, {u"N", nullptr}, {u"P", nullptr}};
constexpr Voce kQuandoAcute[] = {{u"U", u"Ultimo anno"}, {u"P", u"Anni precedenti"}};
constexpr Voce kSegnoRachide[] = {{u"Q", nullptr}, {u"E", nullptr}};
constexpr Voce kManovraRachide[] = {{u"N", nullptr}, {u"B", nullptr}, {u"D", nullptr}, {u"S", nullptr}};
constexpr Voce kRiflessiRachide[] = {{u"N", nullptr}, {u"L", nullptr}, {u"D", nullptr}};
constexpr Voce kValutazioneClinicaFunzionale[] = {{u"N", nullptr}, {u"P", nullptr}};
constexpr Voce kPalpazioneRachide[] = {{u"N", nullptr}, {u"I", nullptr}, {u"A", nullptr}};
constexpr Voce kRuoloMedico[] = {{u"C", u"M.Coordinatore"}, {u"O", u"M.Comp.Coordinato"}};
// Ten entries, numbered 1 to 10 in reading order across the rows: T is 1, F is 4, R is 5 and C is
// 10. Rearranging the rows for looks would renumber them.
constexpr Voce kVaccinazione[] = {
    {u"T", u"Antitetanica"}, {u"A", u"AntiEpatite A"}, {u"B", u"AntiEpatite B"}, {u"F", u"AntiTifica"},
    {u"R", u"AntiRosolia"},  {u"M", u"AntiMorbillo"},  {u"D", u"AntiDifterite"}, {u"V", u"AntiVaricella"},
    {u"P", u"AntiParotite"}, {u"C", u"AntiCOVID-19"},
};
constexpr Voce kObbligoVaccinale[] = {{u"O", u"Obbligatoria"}, {u"R", u"Raccomandata"}, {u"C", u"Consigliata"}};
constexpr Voce kUsoProtesi[] = {{u"M", nullptr}, {u"S", nullptr}, {u"E", nullptr}};
constexpr Voce kSecchezzaUdito[] = {{u"N", nullptr}, {u"D", nullptr}, {u"S", nullptr}, {u"E", nullptr}};
constexpr Voce kCaloInsorgenza[] = {{u"L", nullptr}, {u"B", nullptr}};
constexpr Voce kRonzioQualita[] = {{u"F", nullptr}, {u"D", nullptr}, {u"S", nullptr}};
constexpr Voce kStatoPagamento[] = {{u"N", u"Non Pagata"}, {u"P", u"Pagata"}, {u"A", u"Acconto"}};
// Separate from kModalitaPagamento: B is number 1 in both, but with different wording, and the
// letters that follow differ.
constexpr Voce kTipoPagamento[] = {
    {u"B", u"Bonifico"},
    {u"C", u"Contanti"},
    {u"A", u"Assegno"},
    {u"D", u"Carta di Credito"},
};
constexpr Voce kModalitaPagamento[] = {{u"B", u"Bonifico bancario"}, {u"R", u"Rimessa diretta"}, {u"I", u"RIBA"}};
constexpr Voce kTipoAttivita[] = {{u"E", u"Email"}, {u"T", u"Telefonata"}, {u"S", u"SMS"}};
constexpr Voce kStatoVisita[] = {{u"A", nullptr}, {u"C", nullptr}};
// The letters and numbers agree with kGiudizioRI, I = 1, C = 2 and N = 3, but only this table has
// wording to show.
constexpr Voce kIdoneitaRadiazioni[] = {
    {u"I", u"Idoneo"},
    {u"C", u"Idoneo con le seguenti condizioni"},
    {u"N", u"Non idoneo"},
};

// Position 0 is taken up so that the month number can serve directly as the index: 1 is "Gennaio"
// and 12 "Dicembre".
constexpr const char16_t *kMesi[] = {u"",        u"Gennaio",  u"Febbraio", u"Marzo",  u"Aprile",
                                     u"Maggio",  u"Giugno",   u"Luglio",   u"Agosto", u"Settembre",
                                     u"Ottobre", u"Novembre", u"Dicembre"};
constexpr const char16_t *kTipiCancerogeno[] = {u"", u"Sostanza", u"Preparato", u"Processo all. VIII 626/94"};
constexpr const char16_t *kLentiTitmus[] = {u"", u"Bifocali", u"Trifocali", u"Speciali", u"Progressivo", u"Presbiopia"};
constexpr const char16_t *kTipiFile[] = {u"", u"DOC", u"ODT", u"PDF"};
// The index is a running number, not the year or version in the text: 5 is "Office 2007". A later
// release goes at the end.
constexpr const char16_t *kVersioniOffice[] = {u"",
                                               u"Office 97",
                                               u"Office 2000",
                                               u"Office XP",
                                               u"Office 2003",
                                               u"Office 2007",
                                               u"Office 2010",
                                               u"Office 2013",
                                               u"Office 2016",
                                               u"Office 2019"};
// Starts at 0 with a real choice, unlike the lists above whose first choice is at 1.
constexpr const char16_t *kFiltriVaccinazioni[] = {
    u"Tutti", u"Solo dipendenti con vaccinazione presente in scheda Reparto o scheda Dipendente"};
constexpr const char16_t *kIdoLvn[] = {u"", u"Idoneo al lavoro notturno", u"Non Idoneo al lavoro notturno"};

} // namespace

QString ConvertiBooleanoInSN(bool valore) { return valore ? u"S"_qs : u"N"_qs; }

// Only a capital "S" alone is true. "N", an empty text, "s" and "Sì" all give false, so a missing
// value reads as no; use ConvertiSNInTriStato where the difference matters.
bool ConvertiSNInBooleano(const QString &testo) { return testo == u"S"; }

// For display only: ConvertiSNInBooleano reads "Sì" as false.
QString ConvertiBooleanoInSiNo(bool valore) { return valore ? u"Sì"_qs : u"No"_qs; }

// Packs one letter per flag in list order, with no separator: true, false, true becomes "SNS". An
// empty list gives an empty text.
QString ConvertiArrayBooleaniInSN(const QList<bool> &valori)
{
    QString out;
    out.reserve(valori.size());
    for (bool v : valori)
        out += v ? u'S' : u'N';
    return out;
}

// Unpacks what ConvertiArrayBooleaniInSN wrote into the caller's list, whose previous values are
// all overwritten. "SNS" gives three flags: true, false, true. Any character other than a capital
// S counts as false.
void ConvertiSNInArrayBooleani(const QString &testo, QList<bool> &valori)
{
    // A text with content decides the length, growing or cutting the list. An empty one leaves the
    // length alone, so a caller that sized its list beforehand to 5 gets back 5 flags, all false.
    if (!testo.isEmpty())
        valori.resize(testo.size());
    // The size test matters for the empty text, where the list may still have elements but there
    // is no character to read.
    for (qsizetype i = 0; i < valori.size(); ++i)
        valori[i] = i < testo.size() && testo.at(i) == u'S';
}

// The wrappers from here on name the direction, and in their names Codice is the stored text:
// ...InCodice goes from number to text, ConvertiCodiceIn... from text to number. The helper
// codice, by contrast, returns the number.
QString ConvertiTriStatoInSN(int c) { return memorizzato(kTriStato, c); }
int ConvertiSNInTriStato(const QString &t) { return codice(kTriStato, t); }
QString GetDescrizioneTriStato(int c) { return descrizione(kTriStato, c); }
// Gives the numbers of kTriStato, yes 1 and no 2. It never gives 0, the number for no answer, so a
// plain false becomes an explicit no.
int ConvertiBooleanoInTriStato(bool valore) { return valore ? 1 : 2; }

QString ConvertiLatoNormopatologiaInCodice(int c) { return memorizzato(kLatoNormopatologia, c); }
int ConvertiCodiceInLatoNormopatologia(const QString &t) { return codice(kLatoNormopatologia, t); }
QString GetDescrizioneLatoNormopatologia(int c) { return descrizione(kLatoNormopatologia, c); }
int ConvertiCodiceInGiudizioRI(const QString &t) { return codice(kGiudizioRI, t); }
QString ConvertiTipoVisitaProtocolloInCodice(int c) { return memorizzato(kTipoVisitaProtocollo, c); }
int ConvertiCodiceTipoVisita(const QString &t) { return codice(kTipoVisitaProtocollo, t); }
QString ConvertiSessoInCodice(int c) { return memorizzato(kSesso, c); }
int ConvertiCodiceInSesso(const QString &t) { return codice(kSesso, t); }
QString GetDescrizioneSesso(int c) { return descrizione(kSesso, c); }
QString ConvertiTipoPersonaInCodice(int c) { return memorizzato(kTipoPersona, c); }
int ConvertiCodiceInTipoPersona(const QString &t) { return codice(kTipoPersona, t); }
QString GetDescrizioneTipoPersona(int c) { return descrizione(kTipoPersona, c); }
int ConvertiDescrizioneTipoPersona(const QString &d) { return codiceDaDescrizione(kTipoPersona, d); }
QString ConvertiTipoEnteInCodice(int c) { return memorizzato(kTipoEnte, c); }
int ConvertiCodiceInTipoEnte(const QString &t) { return codice(kTipoEnte, t); }
QString GetDescrizioneTipoEnte(int c) { return descrizione(kTipoEnte, c); }
QString ConvertiDifettoVisivoInCodice(int c) { return memorizzato(kDifettoVisivo, c); }
int ConvertiCodiceInDifettoVisivo(const QString &t) { return codice(kDifettoVisivo, t); }
QString GetDescrizioneDifettoVisivo(int c) { return descrizione(kDifettoVisivo, c); }
QString ConvertiTipoLentiInCodice(int c) { return memorizzato(kTipoLenti, c); }
int ConvertiCodiceInTipoLenti(const QString &t) { return codice(kTipoLenti, t); }
QString GetDescrizioneTipoLenti(int c) { return descrizione(kTipoLenti, c); }

// Columns 2 to 16 map to the letters A to O and the two ends have signs of their own: 0 is "-" and
// 17 is "=". Column 1 and anything outside 0 to 17 have no letter and give an empty text.
QString ConvertiColonnaForiaInLettera(int colonna)
{
    if (colonna == 0)
        return u"-"_qs;
    if (colonna == 17)
        return u"="_qs;
    // The offset of 2 places column 2 on A: column 5 gives 'A' + 3, which is "D", and column 16
    // gives 'A' + 14, which is "O".
    if (colonna >= 2 && colonna <= 16)
        return QString(QChar(u'A' + (colonna - 2)));
    return {};
}

// The inverse of ConvertiColonnaForiaInLettera, so the two offsets must change together. "D" gives
// 3 + 2 = 5.
int ConvertiLetteraInColonnaForia(const QString &lettera)
{
    if (lettera == u"=")
        return 17;
    // The length is tested first, so that the first character is never read from an empty text and
    // "AB" is not taken for "A". Lower-case letters are refused.
    if (lettera.size() == 1 && lettera[0] >= u'A' && lettera[0] <= u'O')
        return lettera[0].unicode() - u'A' + 2;
    // Reached by "-", whose column is 0, and equally by an empty or unknown text.
    return 0;
}
QString ConvertiCorrezioneInCodice(int c) { return memorizzato(kCorrezione, c); }
int ConvertiCodiceInCorrezione(const QString &t) { return codice(kCorrezione, t); }
QString ConvertiVisioneInCodice(int c) { return memorizzato(kVisione, c); }
int ConvertiCodiceInVisione(const QString &t) { return codice(kVisione, t); }
QString ConvertiTestAmslerInCodice(int c) { return memorizzato(kTestAmsler, c); }
int ConvertiCodiceInTestAmsler(const QString &t) { return codice(kTestAmsler, t); }
QString ConvertiEsitoDrogaInCodice(int c) { return memorizzato(kEsitoDroga, c); }
int ConvertiCodiceInEsitoDroga(const QString &t) { return codice(kEsitoDroga, t); }
QString GetDescrizioneEsitoDroga(int c) { return descrizione(kEsitoDroga, c); }
QString ConvertiTipoNotaInCodice(int c) { return memorizzato(kTipoNota, c); }
int ConvertiCodiceInTipoNota(const QString &t) { return codice(kTipoNota, t); }
QString GetDescrizioneTipoNota(int c) { return descrizione(kTipoNota, c); }
QString ConvertiTipoOfficeInCodice(int c) { return memorizzato(kTipoOffice, c); }
int ConvertiCodiceInTipoOffice(const QString &t) { return codice(kTipoOffice, t); }
QString GetDescrizioneTipoOffice(int c) { return descrizione(kTipoOffice, c); }
QString ConvertiModalitaPdfInCodice(int c) { return memorizzato(kModalitaPdf, c); }
int ConvertiCodiceInModalitaPdf(const QString &t) { return codice(kModalitaPdf, t); }
QString ConvertiConservazioneCartelleInCodice(int c) { return memorizzato(kConservazioneCartelle, c); }
int ConvertiCodiceInConservazioneCartelle(const QString &t) { return codice(kConservazioneCartelle, t); }
QString GetDescrizioneConservazioneCartelle(int c) { return descrizione(kConservazioneCartelle, c); }
QString ConvertiTipoAccertamentoDrogheInCodice(int c) { return memorizzato(kTipoAccertamentoDroghe, c); }
int ConvertiCodiceInTipoAccertamentoDroghe(const QString &t) { return codice(kTipoAccertamentoDroghe, t); }
QString GetDescrizioneTipoAccertamentoDroghe(int c) { return descrizione(kTipoAccertamentoDroghe, c); }
QString ConvertiRiflessoPupillareInCodice(int c) { return memorizzato(kRiflessoPupillare, c); }
int ConvertiCodiceInRiflessoPupillare(const QString &t) { return codice(kRiflessoPupillare, t); }
QString GetDescrizioneRiflessoPupillare(int c) { return descrizione(kRiflessoPupillare, c); }
QString ConvertiRombergInCodice(int c) { return memorizzato(kRomberg, c); }
int ConvertiCodiceInRomberg(const QString &t) { return codice(kRomberg, t); }
QString GetDescrizioneRomberg(int c) { return descrizione(kRomberg, c); }
QString ConvertiLinguaggioInCodice(int c) { return memorizzato(kLinguaggio, c); }
int ConvertiCodiceInLinguaggio(const QString &t) { return codice(kLinguaggio, t); }
QString GetDescrizioneLinguaggio(int c) { return descrizione(kLinguaggio, c); }
QString ConvertiProvaIndiceNasoInCodice(int c) { return memorizzato(kProvaIndiceNaso, c); }
int ConvertiCodiceInProvaIndiceNaso(const QString &t) { return codice(kProvaIndiceNaso, t); }
QString GetDescrizioneProvaIndiceNaso(int c) { return descrizione(kProvaIndiceNaso, c); }
QString ConvertiMarciaInCodice(int c) { return memorizzato(kMarcia, c); }
int ConvertiCodiceInMarcia(const QString &t) { return codice(kMarcia, t); }
QString GetDescrizioneMarcia(int c) { return descrizione(kMarcia, c); }
QString ConvertiAcrometriaInCodice(int c) { return memorizzato(kAcrometria, c); }
int ConvertiCodiceInAcrometria(const QString &t) { return codice(kAcrometria, t); }
QString GetDescrizioneAcrometria(int c) { return descrizione(kAcrometria, c); }
QString ConvertiOrientamentoSpazioTempoInCodice(int c) { return memorizzato(kOrientamentoSpazioTempo, c); }
int ConvertiCodiceInOrientamentoSpazioTempo(const QString &t) { return codice(kOrientamentoSpazioTempo, t); }
QString GetDescrizioneOrientamentoSpazioTempo(int c) { return descrizione(kOrientamentoSpazioTempo, c); }
QString ConvertiSensorioInCodice(int c) { return memorizzato(kSensorio, c); }
int ConvertiCodiceInSensorio(const QString &t) { return codice(kSensorio, t); }
QString GetDescrizioneSensorio(int c) { return descrizione(kSensorio, c); }
QString ConvertiDisturbiNasaliInCodice(int c) { return memorizzato(kDisturbiNasali, c); }
int ConvertiCodiceInDisturbiNasali(const QString &t) { return codice(kDisturbiNasali, t); }
QString GetDescrizioneDisturbiNasali(int c) { return descrizione(kDisturbiNasali, c); }
QString ConvertiEsitoDrogheAllegato3BInCodice(int c) { return memorizzato(kEsitoDrogheAllegato3B, c); }
int ConvertiCodiceInEsitoDrogheAllegato3B(const QString &t) { return codice(kEsitoDrogheAllegato3B, t); }
QString GetDescrizioneEsitoDrogheAllegato3B(int c) { return descrizione(kEsitoDrogheAllegato3B, c); }
QString ConvertiTipoUtenteInCodice(int c) { return memorizzato(kTipoUtente, c); }
int ConvertiCodiceInTipoUtente(const QString &t) { return codice(kTipoUtente, t); }
QString GetDescrizioneTipoUtente(int c) { return descrizione(kTipoUtente, c); }
QString ConvertiLatoInCodice(int c) { return memorizzato(kLato, c); }
int ConvertiCodiceInLato(const QString &t) { return codice(kLato, t); }
QString ConvertiRisultatoAudiometriaRsmInCodice(int c) { return memorizzato(kRisultatoAudiometriaRsm, c); }
int ConvertiCodiceInRisultatoAudiometriaRsm(const QString &t) { return codice(kRisultatoAudiometriaRsm, t); }
QString GetDescrizioneRisultatoAudiometriaRsm(int c) { return descrizione(kRisultatoAudiometriaRsm, c); }
QString ConvertiTipoInfortunioInCodice(int c) { return memorizzato(kTipoInfortunio, c); }
int ConvertiCodiceInTipoInfortunio(const QString &t) { return codice(kTipoInfortunio, t); }
QString GetDescrizioneTipoInfortunio(int c) { return descrizione(kTipoInfortunio, c); }
QString ConvertiObesitaRachideInCodice(int c) { return memorizzato(kObesitaRachide, c); }
int ConvertiCodiceInObesitaRachide(const QString &t) { return codice(kObesitaRachide, t); }
QString ConvertiErnieDiscaliInCodice(int c) { return memorizzato(kErnieDiscali, c); }
int ConvertiCodiceInErnieDiscali(const QString &t) { return codice(kErnieDiscali, t); }
QString ConvertiQuandoAcuteInCodice(int c) { return memorizzato(kQuandoAcute, c); }
int ConvertiCodiceInQuandoAcute(const QString &t) { return codice(kQuandoAcute, t); }
QString GetDescrizioneQuandoAcute(int c) { return descrizione(kQuandoAcute, c); }
QString ConvertiSegnoRachideInCodice(int c) { return memorizzato(kSegnoRachide, c); }
int ConvertiCodiceInSegnoRachide(const QString &t) { return codice(kSegnoRachide, t); }
QString ConvertiManovraRachideInCodice(int c) { return memorizzato(kManovraRachide, c); }
int ConvertiCodiceInManovraRachide(const QString &t) { return codice(kManovraRachide, t); }
QString ConvertiRiflessiRachideInCodice(int c) { return memorizzato(kRiflessiRachide, c); }
int ConvertiCodiceInRiflessiRachide(const QString &t) { return codice(kRiflessiRachide, t); }
QString ConvertiValutazioneClinicaFunzionaleInCodice(int c) { return memorizzato(kValutazioneClinicaFunzionale, c); }
int ConvertiCodiceInValutazioneClinicaFunzionale(const QString &t) { return codice(kValutazioneClinicaFunzionale, t); }
QString ConvertiPalpazioneRachideInCodice(int c) { return memorizzato(kPalpazioneRachide, c); }
int ConvertiCodiceInPalpazioneRachide(const QString &t) { return codice(kPalpazioneRachide, t); }
QString ConvertiRuoloMedicoInCodice(int c) { return memorizzato(kRuoloMedico, c); }
int ConvertiCodiceInRuoloMedico(const QString &t) { return codice(kRuoloMedico, t); }
QString GetDescrizioneRuoloMedico(int c) { return descrizione(kRuoloMedico, c); }
QString ConvertiVaccinazioneInCodice(int c) { return memorizzato(kVaccinazione, c); }
int ConvertiCodiceInVaccinazione(const QString &t) { return codice(kVaccinazione, t); }
QString GetDescrizioneVaccinazione(int c) { return descrizione(kVaccinazione, c); }
// Goes by the wording, as the other ConvertiDescrizione functions do, and so accepts only what
// GetDescrizioneVaccinazione returns: "AntiRosolia" gives 5, "Antirosolia" gives 0.
int ConvertiDescrizioneVaccinazione(const QString &d) { return codiceDaDescrizione(kVaccinazione, d); }
QString ConvertiObbligoVaccinaleInCodice(int c) { return memorizzato(kObbligoVaccinale, c); }
int ConvertiCodiceInObbligoVaccinale(const QString &t) { return codice(kObbligoVaccinale, t); }
QString GetDescrizioneObbligoVaccinale(int c) { return descrizione(kObbligoVaccinale, c); }
int ConvertiDescrizioneObbligoVaccinale(const QString &d) { return codiceDaDescrizione(kObbligoVaccinale, d); }
QString ConvertiUsoProtesiInCodice(int c) { return memorizzato(kUsoProtesi, c); }
int ConvertiCodiceInUsoProtesi(const QString &t) { return codice(kUsoProtesi, t); }
QString ConvertiSecchezzaUditoInCodice(int c) { return memorizzato(kSecchezzaUdito, c); }
int ConvertiCodiceInSecchezzaUdito(const QString &t) { return codice(kSecchezzaUdito, t); }
QString ConvertiCaloInsorgenzaInCodice(int c) { return memorizzato(kCaloInsorgenza, c); }
int ConvertiCodiceInCaloInsorgenza(const QString &t) { return codice(kCaloInsorgenza, t); }
QString ConvertiRonzioQualitaInCodice(int c) { return memorizzato(kRonzioQualita, c); }
int ConvertiCodiceInRonzioQualita(const QString &t) { return codice(kRonzioQualita, t); }
QString ConvertiStatoPagamentoInCodice(int c) { return memorizzato(kStatoPagamento, c); }
int ConvertiCodiceInStatoPagamento(const QString &t) { return codice(kStatoPagamento, t); }
QString GetDescrizioneStatoPagamento(int c) { return descrizione(kStatoPagamento, c); }
int ConvertiDescrizioneStatoPagamento(const QString &d) { return codiceDaDescrizione(kStatoPagamento, d); }
QString ConvertiTipoPagamentoInCodice(int c) { return memorizzato(kTipoPagamento, c); }
int ConvertiCodiceInTipoPagamento(const QString &t) { return codice(kTipoPagamento, t); }
QString GetDescrizioneTipoPagamento(int c) { return descrizione(kTipoPagamento, c); }
int ConvertiDescrizioneTipoPagamento(const QString &d) { return codiceDaDescrizione(kTipoPagamento, d); }
QString ConvertiModalitaPagamentoInCodice(int c) { return memorizzato(kModalitaPagamento, c); }
int ConvertiCodiceInModalitaPagamento(const QString &t) { return codice(kModalitaPagamento, t); }
QString GetDescrizioneModalitaPagamento(int c) { return descrizione(kModalitaPagamento, c); }
QString ConvertiTipoAttivitaInCodice(int c) { return memorizzato(kTipoAttivita, c); }
int ConvertiCodiceInTipoAttivita(const QString &t) { return codice(kTipoAttivita, t); }
QString GetDescrizioneTipoAttivita(int c) { return descrizione(kTipoAttivita, c); }
int ConvertiDescrizioneTipoAttivita(const QString &d) { return codiceDaDescrizione(kTipoAttivita, d); }
QString ConvertiStatoVisitaInCodice(int c) { return memorizzato(kStatoVisita, c); }
int ConvertiCodiceInStatoVisita(const QString &t) { return codice(kStatoVisita, t); }
QString ConvertiIdoneitaRadiazioniInCodice(int c) { return memorizzato(kIdoneitaRadiazioni, c); }
int ConvertiCodiceInIdoneitaRadiazioni(const QString &t) { return codice(kIdoneitaRadiazioni, t); }
QString GetDescrizioneIdoneitaRadiazioni(int c) { return descrizione(kIdoneitaRadiazioni, c); }

// Here the stored form is itself a number, so the two directions are the same filter: 1 and 2, the
// entries of kIdoLvn with wording to show, pass unchanged and anything else becomes 0.
int ConvertiIdoLvnInCodice(int c) { return c == 1 || c == 2 ? c : 0; }
int ConvertiCodiceInIdoLvn(int m) { return m == 1 || m == 2 ? m : 0; }
QString GetDescrizioneIdoLvn(int c) { return voceLista(kIdoLvn, c); }

// Each of the last two flags counts in one branch only: lungo is ignored for San Marino and
// prefisso is ignored otherwise.
QString GetEtichettaCodiceFiscale(bool sanMarino, bool lungo, bool prefisso)
{
    if (!sanMarino)
        return lungo ? u"Codice fiscale"_qs : u"C.F."_qs;
    return prefisso ? u"Cod. I.S.S."_qs : u"I.S.S."_qs;
}

QString GetNomeMese(int mese) { return voceLista(kMesi, mese); }
QString GetDescrizioneTipoCancerogeno(int tipo) { return voceLista(kTipiCancerogeno, tipo); }

// Searches by the Codice field instead of indexing, so the entries of AmbientiAudiometria may have
// gaps or stand in any order. An unknown code gives an empty text.
QString GetDescrizioneAmbienteAudiometria(int codice)
{
    for (const TRec_AmbienteAudiometria &a : AmbientiAudiometria) {
        if (a.Codice == codice)
            return QString::fromUtf16(a.Descrizione);
    }
    return {};
}

QString GetDescrizioneLentiTitmus(int tipo) { return voceLista(kLentiTitmus, tipo); }
QString GetTipoFile(int formato) { return voceLista(kTipiFile, formato); }
QString GetDescrizioneVersioneOffice(int versione) { return voceLista(kVersioniOffice, versione); }
QString GetDescrizioneFiltroVaccinazioni(int filtro) { return voceLista(kFiltriVaccinazioni, filtro); }

// Positions in StatiPreventivo start at 0, without the shift by one of the Voce tables, so 0 is a
// real state and not a missing one.
QString GetChiaveStatoPreventivo(int indice)
{
    if (indice < 0 || indice >= int(StatiPreventivo.size()))
        return {};
    return QString::fromUtf16(StatiPreventivo[size_t(indice)].Chiave);
}

// Returns the position GetChiaveStatoPreventivo takes. If two entries had the same key, the first
// would be found.
int ConvertiChiaveStatoPreventivo(const QString &chiave)
{
    for (size_t i = 0; i < StatiPreventivo.size(); ++i) {
        if (chiave == QStringView(StatiPreventivo[i].Chiave))
            return int(i);
    }
    // Not 0, which is the first state. For this marker to stay unambiguous StatiPreventivo must
    // hold no more than 255 entries, positions 0 to 254.
    return 255;
}

QString GetDescrizioneStatoPreventivo(const QString &chiave)
{
    // 255 has to be tested before indexing, because it is the not-found marker and not a position
    // in the table.
    const int i = ConvertiChiaveStatoPreventivo(chiave);
    return i == 255 ? QString() : QString::fromUtf16(StatiPreventivo[size_t(i)].Valore);
}

namespace {

// A pair for values handled as text on both sides. There is no number, so the order of the entries
// can change freely as long as codes and texts each stay unique.
struct CodiceTesto {
    const char16_t *codice;
    const char16_t *testo;
};

// "Annuale" is also the beginning of the text for D. The comparison is on the whole text, so the
// two are kept apart in both directions.
constexpr CodiceTesto kTariffazioni[] = {
    {u"P", u"A prestazione"}, {u"A", u"Annuale"}, {u"O", u"Orarie"}, {u"D", u"Annuale (a dipendente)"}};
constexpr CodiceTesto kTipiVoce[] = {{u"V", u"Vis/Man"}, {u"S", u"Servizio"}, {u"E", u"Esame"}};

// From code to wording: with kTipiVoce, "S" gives "Servizio". The array length is deduced by the
// template, so adding an entry needs no other change. An empty or unknown code gives an empty
// text.
template<size_t N> QString Decodifica(const CodiceTesto (&voci)[N], const QString &codice)
{
    for (const CodiceTesto &v : voci)
        if (codice == QStringView(v.codice))
            return QString::fromUtf16(v.testo);
    return {};
}

// The way back, keyed on the wording: "Servizio" gives "S". Rewording an entry therefore means
// that callers still passing the former text get an empty code.
template<size_t N> QString Codifica(const CodiceTesto (&voci)[N], const QString &testo)
{
    for (const CodiceTesto &v : voci)
        if (testo == QStringView(v.testo))
            return QString::fromUtf16(v.codice);
    return {};
}

} // namespace

QString DecodificaTipoTariffazione(const QString &codice) { return Decodifica(kTariffazioni, codice); }
QString CodificaTipoTariffazione(const QString &testo) { return Codifica(kTariffazioni, testo); }
QString DecodificaTipoVoce(const QString &codice) { return Decodifica(kTipiVoce, codice); }
QString CodificaTipoVoce(const QString &testo) { return Codifica(kTipiVoce, testo); }

} // namespace vorkan::core

/*
 * Builds an Italian fiscal code from personal data and reads birth date, sex and birthplace back
 * out of one. Both directions share the month letters and the rule that adds 40 to a woman's day.
 * Building never stops at a gap: it writes asterisks to keep the positions and reports the gap in
 * avvisi. Reading accepts omocodia letters in place of digits and looks the place up in the
 * database, but does not compare the check character.
 */
#include "core/services/codicefiscale.h"

#include "core/base/date.h"
#include "core/base/lettere.h"
#include "core/base/orologio.h"
#include "core/db/database.h"

namespace vorkan::core {

namespace {

// The index plus one is the month: A is January, T is December.
const QString kMesi = u"ABCDEHLMPRST"_qs;
// Values of the characters in odd positions, by position in the text.
const QString kDispariLettere = u"BAKPLCQDREVOSFTGUHMINJWZYX"_qs;
// Each digit stands at the index that is its value: "5" is at 13. The blanks only fill the gaps.
const QString kDispariCifre = u"10   2 3 4   5 6 7 8 9    "_qs;
// Omocodia letters stand for the digits 0 to 9.
const QString kOmocodia = u"LMNPQRSTUV"_qs;

bool vocale(QChar c) { return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U'; }

struct Lettere {
    QString consonanti;
    QString vocali;
};

// Whatever is not one of the five plain vowels counts as a consonant, so accents and signs must be
// gone by the time a character is sorted. The order within each group is kept.
Lettere Dividi(const QString &testo)
{
    Lettere l;
    for (QChar c : NormalizzaLettere(MaiuscoloAZ(testo)))
        (vocale(c) ? l.vocali : l.consonanti) += c;
    return l;
}

// Consonants first, then vowels, then X as filler: "Rossi" gives RSS, "Fo" gives FOX.
QString TreLettere(const Lettere &l) { return (l.consonanti + l.vocali + u"XXX"_qs).left(3); }

int ValoreDispari(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return int(kDispariLettere.indexOf(c));
    if (c >= u'0' && c <= u'9')
        return int(kDispariCifre.indexOf(c));
    // Other characters, such as the asterisks of an incomplete code, add nothing to the sum.
    return 0;
}

int ValorePari(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A';
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    return 0;
}

// The digit of position i (0-based), with an omocodia letter read back; -1 otherwise.
int Cifra(const QString &codice, int i)
{
    const QChar c = codice.at(i);
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    // L reads as 0 and V as 9; a character outside the list gives the -1 of indexOf.
    return int(kOmocodia.indexOf(c));
}

} // namespace

// For RSSMRA80A01H501 the values add up to 98, and 98 % 26 is 20, the letter U.
QChar CarattereControlloCodiceFiscale(const QString &primiQuindici)
{
    int somma = 0;
    for (int i = 0; i < primiQuindici.size() && i < 15; ++i) {
        const QChar c = primiQuindici.at(i);
        // i is 0-based: even i is an odd position of the rule.
        somma += i % 2 == 0 ? ValoreDispari(c) : ValorePari(c);
    }
    return QChar(u'A' + somma % 26);
}

CodiceFiscaleCalcolato CalcolaCodiceFiscale(const QString &nome, const QString &cognome, const QString &sesso,
                                            const QString &codiceAttuale, const QDate &dataNascita,
                                            const QString &codiceLuogo)
{
    CodiceFiscaleCalcolato r;
    QString &cf = r.codice;
    cf = TreLettere(Dividi(cognome));

    const Lettere n = Dividi(nome);
    // With four or more consonants the second is skipped: GIANFRANCO has G, N, F, R, N, C and
    // gives GFR.
    if (n.consonanti.size() >= 4)
        cf += QString(n.consonanti.at(0)) + n.consonanti.at(2) + n.consonanti.at(3);
    else
        cf += TreLettere(n);

    if (sesso.isEmpty())
        r.avvisi |= AvvisoSenzaSesso;
    const QChar s = sesso.isEmpty() ? QChar() : sesso.at(0).toUpper();

    if (!IsDataZero(dataNascita) && dataNascita > DataZero()) {
        cf += QString::number(dataNascita.year() % 100).rightJustified(2, u'0');
        cf += kMesi.at(dataNascita.month() - 1);
        // A woman's day is raised by 40, so the 5th becomes 45 and always has two digits; a man's
        // needs the leading zero.
        if (s == u'M')
            cf += QString::number(dataNascita.day()).rightJustified(2, u'0');
        else if (s == u'F')
            cf += QString::number(dataNascita.day() + 40);
        else
            cf += u"**"_qs;
    } else {
        r.avvisi |= AvvisoSenzaDataNascita;
        // Five asterisks hold the places of year, month and day, so the place code still starts at
        // index 11.
        cf += u"*****"_qs;
    }

    if (!codiceLuogo.trimmed().isEmpty()) {
        // Trimmed so that a padded column value still gives a 16-character code.
        cf += codiceLuogo.trimmed();
    } else {
        // Without a place code, the one inside the current code is kept, unless it is incomplete,
        // blank or itself asterisks.
        const QString luogoAttuale = codiceAttuale.mid(11, 4);
        if (luogoAttuale.size() == 4 && luogoAttuale != u"****"_qs && !luogoAttuale.trimmed().isEmpty()) {
            cf += luogoAttuale;
        } else {
            cf += u"****"_qs;
            r.avvisi |= AvvisoSenzaLuogo;
        }
    }

    cf += CarattereControlloCodiceFiscale(cf);
    return r;
}

LuogoNascita GetLuogoNascitaDaCodice(const QString &codiceCatastale, Database *db)
{
    LuogoNascita l;
    try {
        Database *d = DatabaseOPredefinito(db);
        fb::ResultSet rs = d->Seleziona(
            ComandoSql(u"SELECT COMUNI.DESCRIZ AS COMUNE, PROVINCE.SIGLA AS PROVINCIA FROM COMUNI"
                       " INNER JOIN PROVINCE ON COMUNI.COD_PRV = PROVINCE.COD_PRV WHERE COD_BEL = "_qs)
                .Parametro(codiceCatastale));
        if (rs.ContaRighe() > 0) {
            l.trovato = true;
            l.comune = rs.valore(0, 0).toString();
            l.provincia = rs.valore(0, 1).toString();
            return l;
        }
        // Countries are searched only when no municipality has the code. If neither matches,
        // trovato stays false and errore empty, unlike a failed query.
        rs = d->Seleziona(
            ComandoSql(u"SELECT DESCRIZ, DES_CIT FROM NAZIONI WHERE COD_BEL = "_qs).Parametro(codiceCatastale));
        if (rs.ContaRighe() > 0) {
            l.trovato = true;
            l.nazione = rs.valore(0, 0).toString();
            l.cittadinanza = rs.valore(0, 1).toString();
        }
    } catch (const fb::Error &e) {
        // A fresh result, so that nothing read before the failure is passed on.
        LuogoNascita illeggibile;
        illeggibile.errore = e.messaggio();
        return illeggibile;
    }
    return l;
}

DatiCodiceFiscale DecodificaCodiceFiscale(const QString &codice, Database *db)
{
    DatiCodiceFiscale d;
    const QString cf = codice.trimmed().toUpper();
    if (cf.size() < 16)
        return d;

    const int a1 = Cifra(cf, 6), a2 = Cifra(cf, 7), g1 = Cifra(cf, 9), g2 = Cifra(cf, 10);
    // An unknown letter gives -1 + 1 = 0, which is rejected below.
    const int mese = int(kMesi.indexOf(cf.at(8))) + 1;
    if (a1 < 0 || a2 < 0 || g1 < 0 || g2 < 0 || mese == 0)
        return d;

    // Two digits up to this year's are this century; the rest the last one.
    const int anno2 = a1 * 10 + a2;
    // In 2025, "25" becomes 2025 and "26" becomes 1926.
    const int anno = anno2 + (anno2 <= core::Oggi().year() % 100 ? 2000 : 1900);
    int giorno = g1 * 10 + g2;
    d.sesso = giorno >= 40 ? u"F"_qs : u"M"_qs;
    if (giorno >= 40)
        giorno -= 40;
    d.dataNascita = QDate(anno, mese, giorno);
    // Catches impossible days such as 31 February, and day 40, which becomes 0; the sex is
    // withdrawn with the date.
    if (!d.dataNascita.isValid()) {
        d.dataNascita = {};
        d.sesso.clear();
        return d;
    }
    // Refers to the date alone: a place that is not found or cannot be read shows in luogo.
    d.valido = true;

    // The place letter stays; its three digits may be omocodia letters.
    d.codiceLuogo = cf.at(11);
    // "H5LM" is looked up as "H501".
    for (int i = 12; i <= 14; ++i) {
        const int c = Cifra(cf, i);
        d.codiceLuogo += c >= 0 ? QChar(u'0' + c) : cf.at(i);
    }
    d.luogo = GetLuogoNascitaDaCodice(d.codiceLuogo, db);
    return d;
}

} // namespace vorkan::core

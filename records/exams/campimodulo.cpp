/*
 * Interprets the rows that describe the fields of an exam module: the controls a row stands for,
 * the bookmark keys it may print, and the "key=value" lines a given value produces. Each function
 * chooses by the row's kind or rule and keeps no state between calls. The keys ChiaviStampa lists
 * have to match those RigheCampo writes, so a change to a rule touches both. The header's template
 * RigheCampo feeds the one here, passing 0, false or an empty text for the types the member does
 * not have.
 */
#include "records/exams/campimodulo.h"

namespace vorkan::records {

namespace {

QString A16(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// An empty value still gives a line, "KEY=", which is how the rules that always print leave a
// bookmark blank.
void Riga(QStringList &righe, const char16_t *chiave, const QString &valore) { righe << A16(chiave) + u'=' + valore; }

} // namespace

QStringList NomiControlli(const ControlloCampo &c)
{
    const QString nome = A16(c.nome);
    switch (c.tipo) {
    case VideoCampo::Altrove:
        return {};
    case VideoCampo::SiNo:
        return {nome + u"_Si"_qs, nome + u"_No"_qs};
    case VideoCampo::Lato:
        return {nome + u"_Dx"_qs, nome + u"_Sx"_qs};
    case VideoCampo::Coppia:
    case VideoCampo::CoppiaNoPrima:
    case VideoCampo::RadioSiNo:
        // Both names are taken without a null check, so a row of these kinds has to carry the
        // second one.
        return {nome, A16(c.nome2)};
    case VideoCampo::Scelta:
    case VideoCampo::SceltaOZero:
    case VideoCampo::CaselleLettere:
    case VideoCampo::LatoONonRicorda:
    case VideoCampo::UditoRiferito:
    case VideoCampo::SommaCaselle: {
        QStringList caselle;
        // The long list takes precedence over the four slots, and the null at its end is what
        // stops the loop.
        if (c.elenco) {
            for (const char16_t *const *casella = c.elenco; *casella; ++casella)
                caselle << A16(*casella);
            return caselle;
        }
        // Here a null is skipped and does not end the scan, so a gap between two boxes is
        // harmless.
        for (const char16_t *casella : c.caselle)
            if (casella)
                caselle << A16(casella);
        return caselle;
    }
    // These kinds have a single control. They are spelled out with no default label, so a compiler
    // that warns about switches can point at a newly added kind.
    case VideoCampo::Anno:
    case VideoCampo::Spunta:
    case VideoCampo::Testo:
    case VideoCampo::Lista:
    case VideoCampo::Intero:
    case VideoCampo::TestoTalQuale:
    case VideoCampo::Nota:
    case VideoCampo::TestoTrim:
    case VideoCampo::NotaTrim:
    case VideoCampo::NotaMemorizzataTrim:
    case VideoCampo::Data:
    case VideoCampo::Casella12:
    case VideoCampo::InteroAParte:
    case VideoCampo::InteroStretto:
    case VideoCampo::Casella10:
    case VideoCampo::Griglia:
    case VideoCampo::ListaOZero:
        break;
    }
    return {nome};
}

QStringList ChiaviStampa(const StampaCampo &s)
{
    if (s.regola == RegolaStampa::Altrove)
        return {};
    if (s.regola == RegolaStampa::SiNoLati) {
        const QString prefisso = A16(s.chiave);
        // The four suffixes are spelled again in RigheCampo and must stay the same in both places.
        return {prefisso + u"SI"_qs, prefisso + u"NO"_qs, prefisso + u"Monolaterale"_qs, prefisso + u"Bilaterale"_qs};
    }
    // The whole list is returned, although Codici and CodiciDaZero write at most one of its keys.
    // `codici` must not be null for these rules.
    if (s.regola == RegolaStampa::Codici || s.regola == RegolaStampa::CodiciDaZero
        || s.regola == RegolaStampa::CodiciSempre) {
        QStringList chiavi;
        for (const char16_t *const *k = s.codici; *k; ++k)
            chiavi << A16(*k);
        return chiavi;
    }
    QStringList chiavi{A16(s.chiave)};
    if (s.chiave2)
        chiavi << A16(s.chiave2);
    return chiavi;
}

void RigheCampo(QStringList &righe, const StampaCampo &s, int n, bool spunta, const QString &testo)
{
    switch (s.regola) {
    case RegolaStampa::Tri:
        if (n == 1 || n == 2)
            Riga(righe, n == 1 ? s.chiave : s.chiave2, u"X"_qs);
        break;
    case RegolaStampa::Spunta:
        if (spunta)
            Riga(righe, s.chiave, u"X"_qs);
        break;
    case RegolaStampa::Lato:
        // 3 stands for both sides and passes both tests, giving two lines.
        if (n == 1 || n == 3)
            Riga(righe, s.chiave, u"X"_qs);
        if (n == 2 || n == 3)
            Riga(righe, s.chiave2, u"X"_qs);
        break;
    case RegolaStampa::LatoSxDx:
        // The side codes are those of Lato, but `chiave` holds the left's key here, so the tests
        // are swapped.
        if (n == 2 || n == 3)
            Riga(righe, s.chiave, u"X"_qs);
        if (n == 1 || n == 3)
            Riga(righe, s.chiave2, u"X"_qs);
        break;
    case RegolaStampa::Testo:
        Riga(righe, s.chiave, testo);
        break;
    case RegolaStampa::TestoSeDato:
        if (!testo.isEmpty())
            Riga(righe, s.chiave, testo);
        break;
    case RegolaStampa::Numero:
        Riga(righe, s.chiave, QString::number(n));
        break;
    case RegolaStampa::NumeroSeDato:
        // A negative number is printed by this rule, while NumeroSeMaggiore leaves it out.
        if (n != 0)
            Riga(righe, s.chiave, QString::number(n));
        break;
    case RegolaStampa::NumeroSeMaggiore:
        if (n > 0)
            Riga(righe, s.chiave, QString::number(n));
        break;
    case RegolaStampa::TriSempre:
        Riga(righe, s.chiave, n == 1 ? u"X"_qs : QString());
        Riga(righe, s.chiave2, n == 2 ? u"X"_qs : QString());
        break;
    case RegolaStampa::TriSempreNoPrima:
        Riga(righe, s.chiave2, n == 2 ? u"X"_qs : QString());
        Riga(righe, s.chiave, n == 1 ? u"X"_qs : QString());
        break;
    case RegolaStampa::NumeroOVuoto:
        Riga(righe, s.chiave, n > 0 ? QString::number(n) : QString());
        break;
    case RegolaStampa::Risposta:
        // The comparison is exact, so case and blanks count; a null answer is skipped.
        for (size_t i = 0; i < s.risposte.size(); ++i)
            if (s.risposte[i] && testo == QStringView(s.risposte[i]))
                Riga(righe, i == 0 ? s.chiave : s.chiave2, u"X"_qs);
        break;
    case RegolaStampa::SiNoTesto:
        Riga(righe, s.chiave, n == 1 ? u"Sì"_qs : n == 2 ? u"No"_qs : QString());
        break;
    case RegolaStampa::Codici:
        // Walking to the null instead of indexing by `n` means a code outside the list writes
        // nothing. With three keys, n = 2 gives the second and n = 5 none.
        for (int i = 1; s.codici[i - 1]; ++i)
            if (i == n)
                Riga(righe, s.codici[i - 1], u"X"_qs);
        break;
    case RegolaStampa::CodiciDaZero:
        for (int i = 0; s.codici[i]; ++i)
            if (i == n)
                Riga(righe, s.codici[i], u"X"_qs);
        break;
    case RegolaStampa::CodiciSempre:
        // Every key gets its line: for keys A, B and C, n = 2 gives "A=", "B=X" and "C=".
        for (int i = 1; s.codici[i - 1]; ++i)
            Riga(righe, s.codici[i - 1], i == n ? u"X"_qs : QString());
        break;
    case RegolaStampa::Altrove:
        break;
    case RegolaStampa::SiNoLati: {
        const QString prefisso = A16(s.chiave);
        // Unlike in Lato, 3 means no here and 2 means both sides. With prefix "P", n = 2 gives
        // "PSI=X" and "PBilaterale=X"; 0 gives nothing.
        if (n == 3) {
            righe << prefisso + u"NO=X"_qs;
        } else if (n == 1 || n == 2) {
            righe << prefisso + u"SI=X"_qs;
            righe << prefisso + (n == 1 ? u"Monolaterale=X"_qs : u"Bilaterale=X"_qs);
        }
        break;
    }
    }
}

} // namespace vorkan::records

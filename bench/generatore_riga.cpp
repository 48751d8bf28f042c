// The generator's command line.
#include "bench/generatore.h"

#include <QCommandLineParser>

namespace vorkan::bench {

namespace {

// A count of the option: a whole number above 0.
bool LeggiConteggio(const QCommandLineParser &parser, const QCommandLineOption &opzione, const QString &cosa,
                    int &numero, QString &errore)
{
    // An absent option counts as success and leaves numero alone, so the value already in the
    // options stays in force.
    if (!parser.isSet(opzione))
        return true;
    bool ok = false;
    const QString testo = parser.value(opzione);
    const int letto = testo.toInt(&ok);
    // Text that is no number, or too large for an int such as 3000000000, clears ok; 0 and
    // negative numbers fail the second test. In both cases numero keeps its old value.
    if (!ok || letto < 1) {
        errore = u"Il numero di "_qs + cosa + u" deve essere un intero positivo: \""_qs + testo + u"\"."_qs;
        return false;
    }
    numero = letto;
    return true;
}

} // namespace

// The checks run from the general to the particular: syntax, help, stray words, values, then the
// mode. On Aiuto and Errore the text to print is in testo. After an error opzioni may already hold
// some of the new values, so the caller should use it only with Installazione or Genera.
Comando LeggiRigaDiComando(const QStringList &argomenti, OpzioniGeneratore &opzioni, QString &testo)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Crea un archivio di prova con aziende, reparti, dipendenti e visite "
                                     "verosimili; gli stessi valori danno sempre le stesse righe."_qs);
    // An ordinary option, tested by hand below, so that the caller decides where the help is
    // printed and which exit code follows.
    const QCommandLineOption aiuto(QStringList{u"h"_qs, u"help"_qs}, u"Mostra questo aiuto."_qs);
    const QCommandLineOption file(u"file"_qs, u"Il file dell'archivio da creare (nome.fdb)."_qs, u"percorso"_qs);
    const QCommandLineOption seme(u"seme"_qs, u"Il seme dei numeri casuali (predefinito 1)."_qs, u"numero"_qs);
    const QCommandLineOption data(u"data"_qs, u"Il giorno a cui arrivano i dati, aaaa-mm-gg (predefinito oggi)."_qs,
                                  u"giorno"_qs);
    // The defaults named in these help texts are only words. The values in force are those opzioni
    // holds on entry, so a changed default must be changed in both places.
    const QCommandLineOption aziende(u"aziende"_qs, u"Il numero di aziende (predefinito 50)."_qs, u"numero"_qs);
    const QCommandLineOption reparti(u"reparti"_qs, u"I reparti di ogni azienda (predefinito 4)."_qs, u"numero"_qs);
    const QCommandLineOption dipendenti(u"dipendenti"_qs, u"I dipendenti di ogni reparto (predefinito 10)."_qs,
                                        u"numero"_qs);
    const QCommandLineOption visite(u"visite"_qs, u"Le visite di ogni dipendente (predefinito 4)."_qs, u"numero"_qs);
    const QCommandLineOption schema(u"schema"_qs, u"La cartella dello schema di base."_qs, u"cartella"_qs);
    const QCommandLineOption dati(u"dati"_qs, u"La cartella degli elenchi di riferimento."_qs, u"cartella"_qs);
    const QCommandLineOption prototipi(u"prototipi"_qs, u"La cartella dei prototipi predefiniti."_qs, u"cartella"_qs);
    // Declared without a value name, which makes it a plain switch.
    const QCommandLineOption installazione(u"installazione"_qs,
                                           u"Le cartelle dell'utente, con gli elenchi di riferimento e lo schema di "
                                           "base, e l'archivio dimostrativo nella cartella dei database, quando "
                                           "non ne contiene alcuno."_qs);
    parser.addOptions({aiuto, file, seme, data, aziende, reparti, dipendenti, visite, schema, dati, prototipi, installazione});

    // parse() only reports failure, whereas process() would print a message and end the program
    // itself.
    if (!parser.parse(argomenti)) {
        QStringList sconosciute;
        for (const QString &nome : parser.unknownOptionNames())
            sconosciute << (nome.size() > 1 ? u"--"_qs : u"-"_qs) + nome;
        testo = sconosciute.isEmpty() ? u"Riga di comando non valida: "_qs + parser.errorText()
                                      : u"Opzione sconosciuta: "_qs + sconosciute.join(u", "_qs);
        return Comando::Errore;
    }
    // Tested before the values, so --help works even beside a wrong one such as --aziende 0.
    if (parser.isSet(aiuto)) {
        testo = parser.helpText();
        return Comando::Aiuto;
    }
    // Every input is a named option; a loose word, often a value whose option was forgotten, is
    // refused instead of being ignored.
    if (!parser.positionalArguments().isEmpty()) {
        testo = u"Argomento non previsto: "_qs + parser.positionalArguments().join(u' ');
        return Comando::Errore;
    }
    // The chain stops at the first bad count, so testo describes that one.
    if (!LeggiConteggio(parser, aziende, u"aziende"_qs, opzioni.aziende, testo)
        || !LeggiConteggio(parser, reparti, u"reparti"_qs, opzioni.repartiPerAzienda, testo)
        || !LeggiConteggio(parser, dipendenti, u"dipendenti"_qs, opzioni.dipendentiPerReparto, testo)
        || !LeggiConteggio(parser, visite, u"visite"_qs, opzioni.visitePerDipendente, testo))
        return Comando::Errore;
    if (parser.isSet(seme)) {
        bool ok = false;
        // A minus sign, other text or a number beyond 64 bits clears ok. The seed is then already
        // overwritten with 0, which does no harm because the command ends as an error.
        opzioni.seme = parser.value(seme).toULongLong(&ok);
        if (!ok) {
            testo = u"Il seme deve essere un intero non negativo: \""_qs + parser.value(seme) + u"\"."_qs;
            return Comando::Errore;
        }
    }
    if (parser.isSet(data)) {
        // Days that do not exist, such as 2023-02-30, also give an invalid date and are refused.
        opzioni.riferimento = QDate::fromString(parser.value(data), Qt::ISODate);
        if (!opzioni.riferimento.isValid()) {
            testo = u"La data non è valida (aaaa-mm-gg): \""_qs + parser.value(data) + u"\"."_qs;
            return Comando::Errore;
        }
    }
    if (parser.isSet(schema))
        opzioni.cartellaSchema = parser.value(schema);
    if (parser.isSet(dati))
        opzioni.cartellaDati = parser.value(dati);
    if (parser.isSet(prototipi))
        opzioni.cartellaPrototipi = parser.value(prototipi);
    // Comes after the value checks, so a wrong count, seed or date stops the installation too, and
    // before the check on --file, which this mode must not have.
    if (parser.isSet(installazione)) {
        if (parser.isSet(file)) {
            testo = u"L'archivio dell'installazione ha il suo nome: non indicare anche --file."_qs;
            return Comando::Errore;
        }
        return Comando::Installazione;
    }
    // An empty value, as in --file=, is treated like a missing option.
    if (!parser.isSet(file) || parser.value(file).isEmpty()) {
        testo = u"Indicare il file dell'archivio da creare (--file)."_qs;
        return Comando::Errore;
    }
    opzioni.file = parser.value(file);
    return Comando::Genera;
}

} // namespace vorkan::bench

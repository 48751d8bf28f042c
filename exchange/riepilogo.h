#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::exchange {

// What an import or alignment did, by entity and by kind of change: a counter and one
// line per record. The imports fill the summary they are given; the portable import
// empties it before its first file.
class RiepilogoImportazione
{
public:
    enum Entita { Aziende, Reparti, Dipendenti, Visite, NumeroEntita };
    enum Esito { Inserite, Aggiornate, InConflitto, NumeroEsiti };

    // Counts the record and keeps its line.
    void Aggiungi(Entita entita, Esito esito, const QString &riga);
    int Conta(Entita entita, Esito esito) const { return m_voci[entita][esito].conta; }
    const QStringList &Righe(Entita entita, Esito esito) const { return m_voci[entita][esito].righe; }
    // Every counter 0, every list empty.
    void Azzera();

private:
    struct Voce {
        qint32 conta = 0;
        QStringList righe;
    };
    std::array<std::array<Voce, NumeroEsiti>, NumeroEntita> m_voci{};
};

// Appends the title and "\r\n", then each line followed by "\r\n", to the text.
void AccodaSezione(const QString &titolo, const QStringList &righe, QString &testo);
// The detail text of the summary: a section per list that has lines, companies first; the
// conflict sections only while changes are tracked between the office and the portable copy.
QString ComponiResoconto(const RiepilogoImportazione &riepilogo, bool tracciaModifiche);

} // namespace vorkan::exchange

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The counting lists of the plain-text health report and the blocks written from them:
// the visit types of a department and the company-wide list of fitness judgements.
namespace vorkan::documents {

// Texts with a count each, in the order first met; a text is found ignoring letter case.
class ListaConteggi
{
public:
    struct Voce {
        QString testo;
        int conta = 0;
        bool operator==(const Voce &) const = default;
    };
    // Adds 1 to the text's count, or adds the text with count 1.
    void IncrementaConteggio(const QString &testo);
    const QList<Voce> &Voci() const { return m_voci; }
    bool isEmpty() const { return m_voci.isEmpty(); }
    int Totale() const;

private:
    QList<Voce> m_voci;
};

// Per fitness class 1 to 11 (0 unused) the judgement notes met with their counts.
using NoteIdoneita = std::array<ListaConteggi, 12>;
// Counts the notes (possibly empty) under the class; a class outside 1-11 changes nothing.
void ConteggiaNoteIdoneita(int classe, const QString &note, NoteIdoneita &liste);

// The class's fitness text in the plural ("Idoneo" in any case becomes "Idonei"), its
// letters a to z upper-cased: "IDONEI CON PRESCRIZIONI".
QString EtichettaClasseIdoneita(int classe);

// "    =========", "    Tipologie", "    =========", then "      di cui " + count in three
// characters + ": " + the visit type, in list order.
void GeneraTestoTipologieVisite(const ListaConteggi &tipologie, QStringList &righe);

// One class of the overall list: the label, " : " and the number of visits; for classes
// other than 1 "di cui" and each notes text with its count; then an empty line. Nothing
// for a class without visits.
void ScriviRiepilogoIdoneita(int classe, QStringList &righe, const ListaConteggi &note);
// The overall list of fitness judgements under its heading, classes 1, 3, 2, 5, 4, 6 to 11.
void GeneraTestoRiepilogoIdoneita(const NoteIdoneita &note, bool avanzamento, QStringList &righe);

} // namespace vorkan::documents

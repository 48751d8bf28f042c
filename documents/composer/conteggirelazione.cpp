/*
 * Counts texts and writes the counts as plain-text lines of the health report. Notes are first
 * tallied through ConteggiaNoteIdoneita, one list per fitness class; the writers then append their
 * blocks to the caller's QStringList without clearing it, so the order of the calls is the order
 * of the blocks.
 */
#include "documents/composer/conteggirelazione.h"

#include "core/base/costanti.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/riepiloghirelazione.h"
#include "documents/composer/testirelazione.h"

namespace vorkan::documents {

void ListaConteggi::IncrementaConteggio(const QString &testo)
{
    for (Voce &v : m_voci) {
        // The first spelling met is the one kept: "Idoneo" followed by "IDONEO" leaves one entry,
        // "Idoneo", with count 2.
        if (v.testo.compare(testo, Qt::CaseInsensitive) == 0) {
            ++v.conta;
            return;
        }
    }
    m_voci.append({testo, 1});
}

int ListaConteggi::Totale() const
{
    int totale = 0;
    for (const Voce &v : m_voci)
        totale += v.conta;
    return totale;
}

void ConteggiaNoteIdoneita(int classe, const QString &note, NoteIdoneita &liste)
{
    // An empty note is counted like the others, so Totale() of a class covers the judgements
    // without a note too.
    if (classe >= 1 && classe <= 11)
        liste[size_t(classe)].IncrementaConteggio(note);
}

QString EtichettaClasseIdoneita(int classe)
{
    if (classe < 1 || classe > 11)
        return {};
    QString t = QString::fromUtf16(core::TestiIdoneita[size_t(classe)]);
    // Must come before the upper-casing below, because the replacement puts in a mixed-case
    // "Idonei".
    t.replace(u"Idoneo"_qs, u"Idonei"_qs, Qt::CaseInsensitive);
    // Only a to z: the accented letters keep their case, as the report has always shown them.
    for (QChar &c : t)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return t;
}

void GeneraTestoTipologieVisite(const ListaConteggi &tipologie, QStringList &righe)
{
    righe << u"    ========="_qs << u"    Tipologie"_qs << u"    ========="_qs;
    for (const ListaConteggi::Voce &v : tipologie.Voci())
        righe << u"      di cui "_qs + FormattaCampo(u"%3d"_qs, v.conta) + u": "_qs + v.testo;
}

void ScriviRiepilogoIdoneita(int classe, QStringList &righe, const ListaConteggi &note)
{
    if (note.isEmpty())
        return;
    righe << EtichettaClasseIdoneita(classe) + u" : "_qs + QString::number(note.Totale());
    if (classe != 1) {
        righe << u"di cui"_qs;
        for (const ListaConteggi::Voce &v : note.Voci())
            righe << QString::number(v.conta) + u" : "_qs + v.testo;
    }
    righe << QString();
}

void GeneraTestoRiepilogoIdoneita(const NoteIdoneita &note, bool avanzamento, QStringList &righe)
{
    DidascaliaRelazione(avanzamento, u"Elaborazione Idoneità"_qs);
    righe << QString() << RigaUguale() << u"                    ELENCO COMPLESSIVO DELLE IDONEITA'"_qs << RigaUguale()
          << QString();
    // The heading above is written even when no class has an entry, since only the class blocks
    // are skipped when empty.
    for (int classe : {1, 3, 2, 5, 4, 6, 7, 8, 9, 10, 11})
        ScriviRiepilogoIdoneita(classe, righe, note[size_t(classe)]);
}

} // namespace vorkan::documents

/*
 * Replaces text in the body's paragraphs even when a match is spread over several runs. Pezzi
 * first splits a paragraph's runs into one content element each and records where each run's text
 * starts, so that a match in the joined string can be traced back to runs. SostituisciTesto then
 * cuts the runs at the ends of the match, removes those in between and inserts the replacement
 * with the first run's formatting. The pieces are rebuilt after each edit, because they hold nodes
 * and offsets that the edit has made stale.
 */
#include "documents/output/office/documentoword.h"

#include "documents/output/office/xmlword.h"

#include <cstring>

namespace vorkan::documents {

using namespace word;

namespace {

struct Pezzo {
    pugi::xml_node run;
    qsizetype inizio; // position of the run's text in the paragraph's
    QString testo;
};

bool IsContenuto(const pugi::xml_node &n)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), "w:rPr") != 0;
}

// One content element per run (text, tab, break, picture...), so that a match can be
// cut at any character by splitting a run in two.
void SeparaRun(pugi::xml_node run)
{
    pugi::xml_node rPr = run.child("w:rPr");
    pugi::xml_node primo;
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling())
        if (IsContenuto(c)) {
            primo = c;
            break;
        }
    if (!primo)
        return;
    // The first content element stays in the original run; each later one moves to a new run
    // placed after the previous one, which keeps the reading order. A run holding "Nome", a tab
    // and "Rossi" becomes three runs, all with the same w:rPr.
    pugi::xml_node dopo = run;
    for (pugi::xml_node c = primo.next_sibling(); c;) {
        // Read before the move, after which c's siblings are those of its new run.
        pugi::xml_node prossimo = c.next_sibling();
        if (IsContenuto(c)) {
            pugi::xml_node nuovo = run.parent().insert_child_after("w:r", dopo);
            if (rPr)
                nuovo.append_copy(rPr);
            nuovo.append_move(c);
            dopo = nuovo;
        }
        c = prossimo;
    }
}

// Gives the text of the first content element, which is enough once SeparaRun has left one per
// run. Tabs, breaks and objects count as one character each, so offsets in the joined string stay
// in step with the runs.
QString TestoPezzo(const pugi::xml_node &run)
{
    for (pugi::xml_node c : run.children()) {
        const char *n = c.name();
        if (std::strcmp(n, "w:t") == 0)
            return Testo(c);
        if (std::strcmp(n, "w:tab") == 0)
            return u"\t"_qs;
        if (std::strcmp(n, "w:br") == 0 || std::strcmp(n, "w:cr") == 0)
            return u"\n"_qs;
        if (IsContenuto(c))
            return QString(QChar(0xFFFC)); // a picture or a field: matches nothing
    }
    return {};
}

// The runs of a paragraph (also inside its hyperlinks), each of one content element.
QList<Pezzo> Pezzi(pugi::xml_node p)
{
    const auto ciascuno = [&](const auto &fai) {
        for (pugi::xml_node c : p.children()) {
            if (std::strcmp(c.name(), "w:r") == 0)
                fai(c);
            else if (std::strcmp(c.name(), "w:hyperlink") == 0)
                for (pugi::xml_node r : c.children("w:r"))
                    fai(r);
        }
    };
    // The runs are gathered before any is split, since splitting adds siblings to the very list
    // being walked. The second walk then sees the new runs too.
    QList<pugi::xml_node> run;
    ciascuno([&](pugi::xml_node r) { run.append(r); });
    for (pugi::xml_node r : run)
        SeparaRun(r);
    QList<Pezzo> pezzi;
    qsizetype pos = 0;
    ciascuno([&](pugi::xml_node r) {
        const QString t = TestoPezzo(r);
        // Runs without text are left out, so each piece covers at least one character and the
        // offset searches always advance.
        if (!t.isEmpty()) {
            pezzi.append({r, pos, t});
            pos += t.size();
        }
    });
    return pezzi;
}

// Splits a text run at k: the run keeps the first k characters, the returned copy the rest.
pugi::xml_node DividiRun(pugi::xml_node run, qsizetype k)
{
    // Needs a run with a w:t. Tabs, breaks and objects are one character long, so a cut inside a
    // piece can only fall in text. "Mario Rossi" split at 6 gives "Mario " and "Rossi".
    pugi::xml_node t = run.child("w:t");
    const QString testo = Testo(t);
    pugi::xml_node copia = run.parent().insert_copy_after(run, run);
    t.text().set(testo.left(k).toUtf8().constData());
    copia.child("w:t").text().set(testo.mid(k).toUtf8().constData());
    // Without xml:space, Word drops the spaces that the cut has left at the edge of a text.
    for (pugi::xml_node x : {t, copia.child("w:t")})
        if (!x.attribute("xml:space"))
            x.append_attribute("xml:space") = "preserve";
    return copia;
}

bool IsParola(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// A replacement in small letters follows the found text's capitals.
QString AdattaMaiuscole(const QString &trovato, const QString &sostituto)
{
    // A replacement that has any capital of its own is used as it is. Otherwise "ROSSI" replaced
    // by "bianchi" gives "BIANCHI", and "Rossi" gives "Bianchi".
    if (sostituto != sostituto.toLower())
        return sostituto;
    bool lettere = false;
    // Digits and signs equal their own upper case, so without this test a found "123" would turn
    // the replacement into capitals.
    for (QChar c : trovato)
        lettere = lettere || c.isLetter();
    if (lettere && trovato == trovato.toUpper())
        return sostituto.toUpper();
    if (!trovato.isEmpty() && trovato.front().isUpper() && !sostituto.isEmpty())
        return sostituto.front().toUpper() + sostituto.mid(1);
    return sostituto;
}

bool IsInCasella(pugi::xml_node n)
{
    for (; n; n = n.parent())
        if (std::strcmp(n.name(), "w:txbxContent") == 0)
            return true;
    return false;
}

// The bookmarks wholly inside the span between two runs of a paragraph go.
void RimuoviSegnalibriInterni(pugi::xml_node paragrafo, const pugi::xml_node &primo, const pugi::xml_node &ultimo)
{
    bool dentro = false;
    QList<pugi::xml_node> inizi;
    QList<pugi::xml_node> fini;
    for (pugi::xpath_node x : paragrafo.select_nodes(".//*")) {
        const pugi::xml_node n = x.node();
        if (n == primo)
            dentro = true;
        if (dentro && std::strcmp(n.name(), "w:bookmarkStart") == 0)
            inizi.append(n);
        if (dentro && std::strcmp(n.name(), "w:bookmarkEnd") == 0)
            fini.append(n);
        if (n == ultimo)
            break;
    }
    // Start and end markers are paired by w:id. A bookmark with only one marker inside the span
    // matches nothing here and keeps both.
    for (pugi::xml_node i : inizi)
        for (pugi::xml_node f : fini)
            if (std::strcmp(i.attribute("w:id").value(), f.attribute("w:id").value()) == 0) {
                i.parent().remove_child(i);
                f.parent().remove_child(f);
                break;
            }
}

} // namespace

int TDocumentoWord::SostituisciTesto(const QString &trova, const QString &sostituisci, bool paroleIntere)
{
    // An empty text is found at every position, so the loop below would not run out of matches.
    if (trova.isEmpty())
        return 0;
    QString valore = sostituisci;
    valore.replace(u"^p"_qs, u"\n"_qs);
    int conteggio = 0;
    // The list is fixed before any edit, so paragraphs created by a replacement are not visited as
    // entries of their own. Text boxes are left out.
    QList<pugi::xml_node> paragrafi;
    for (pugi::xpath_node x : Corpo().select_nodes(".//w:p"))
        if (!IsInCasella(x.node()))
            paragrafi.append(x.node());
    for (qsizetype i = 0; i < paragrafi.size(); ++i) {
        pugi::xml_node p = paragrafi[i];
        qsizetype da = 0;
        for (;;) {
            const QList<Pezzo> pezzi = Pezzi(p);
            QString testo;
            for (const Pezzo &x : pezzi)
                testo += x.testo;
            qsizetype trovato = testo.indexOf(trova, da, Qt::CaseInsensitive);
            // A match touching a letter, digit or underscore on either side is passed over, and
            // the search resumes one character further: "Rossi" is not found in "Rossini".
            while (trovato >= 0 && paroleIntere
                   && ((trovato > 0 && IsParola(testo[trovato - 1]))
                       || (trovato + trova.size() < testo.size() && IsParola(testo[trovato + trova.size()]))))
                trovato = testo.indexOf(trova, trovato + 1, Qt::CaseInsensitive);
            if (trovato < 0)
                break;
            const qsizetype fine = trovato + trova.size();
            const QString scritto = AdattaMaiuscole(testo.mid(trovato, trova.size()), valore);
            // Cut the runs at the span's ends, so that it covers whole runs.
            qsizetype a = 0;
            // Finds the first and last piece of the match. With pieces "Sig. Ma" (0 to 7) and
            // "rio" (7 to 10), "Mario" spans 5 to 10: a is 0, as 7 is past 5, and b is 1, as that
            // piece ends exactly at 10.
            while (pezzi[a].inizio + pezzi[a].testo.size() <= trovato)
                ++a;
            qsizetype b = a;
            while (pezzi[b].inizio + pezzi[b].testo.size() < fine)
                ++b;
            pugi::xml_node ultimo = pezzi[b].run;
            // The end is cut before the start, so that the start's offset still holds when both
            // fall in one run. "Caro Mario Rossi" is cut at 10, then at 5, and the middle run
            // "Mario" becomes both first and last of the span.
            if (pezzi[b].inizio + pezzi[b].testo.size() > fine)
                DividiRun(ultimo, fine - pezzi[b].inizio);
            pugi::xml_node primo = pezzi[a].run;
            if (pezzi[a].inizio < trovato) {
                pugi::xml_node resto = DividiRun(primo, trovato - pezzi[a].inizio);
                if (a == b)
                    ultimo = resto;
                primo = resto;
            }
            RimuoviSegnalibriInterni(p, primo, ultimo);
            // The formatting is saved outside the tree, since its run is about to be removed.
            pugi::xml_document formato;
            if (pugi::xml_node rPr = primo.child("w:rPr"))
                formato.append_copy(rPr);
            // The insertion point is the parent, which may be a hyperlink, and the node before the
            // span. That node is not removed, so it stays usable; it is null when the span comes
            // first.
            const pugi::xml_node contenitore = primo.parent();
            const pugi::xml_node prima = primo.previous_sibling();
            // The runs of the span go; the replacement takes their place.
            QList<pugi::xml_node> via;
            bool dentro = false;
            // Asked for again, because the cuts above added runs that the earlier list does not
            // contain.
            for (const Pezzo &x : Pezzi(p)) {
                if (x.run == primo)
                    dentro = true;
                if (dentro)
                    via.append(x.run);
                if (x.run == ultimo)
                    break;
            }
            for (pugi::xml_node r : via)
                r.parent().remove_child(r);
            const Posizione pos = InserisciTesto({contenitore, prima}, scritto, formato.first_child());
            ++conteggio;
            // A different paragraph in the returned position means that line breaks in the
            // replacement split this one. The search goes on in the paragraph that received the
            // remaining text.
            if (pos.contenitore != contenitore && std::strcmp(pos.contenitore.name(), "w:p") == 0) {
                // The rest of the paragraph moved below the replacement's breaks.
                p = pos.contenitore;
                da = 0;
                // Counts the characters up to the end of the inserted text, so the search resumes
                // right after it.
                for (pugi::xml_node n = p.first_child(); n; n = n.next_sibling()) {
                    if (std::strcmp(n.name(), "w:r") == 0)
                        da += TestoPezzo(n).size();
                    if (n == pos.dopo)
                        break;
                }
            } else {
                // Resuming after the written text keeps a replacement that contains the search
                // text, such as "Rossi" to "Rossi Mario", from being found again without end.
                da = trovato + scritto.size();
            }
        }
    }
    return conteggio;
}

} // namespace vorkan::documents

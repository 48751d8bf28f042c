/*
 * Reads the two kinds of XML answer from Maestro: a result list, from which it takes the path of
 * the PDF, and a full report, from which it takes the air thresholds of both ears. The report's
 * two traces are assigned by the stimulus side they declare, not by their order. Thresholds are
 * gathered in a local value and handed over only when both traces are accepted, so a refused
 * report leaves the caller's thresholds unchanged.
 */
#include "instruments/audiometri/filemaestro.h"

#include "core/files/documentoxml.h"
#include "instruments/filexml.h"

#include <QDir>
#include <QList>

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

namespace vorkan::instruments {

namespace {

// A frequency's position here is its index in the arrays of SoglieMaestro, which hold 8 entries:
// 250 is 0, 1000 is 2, 8000 is 7. List and arrays must change together.
constexpr int kFrequenzeMaestro[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

QString TestoFiglio(const pugi::xml_node &n, const char *nome)
{
    return core::TestoNodoXml(n.child(nome)).trimmed();
}

enum class Lato { Nessuno, Destro, Sinistro };

// Only the first letter counts, in English or Italian: "Right" and "Destro" are right, "Left" and
// "Sinistro" are left.
Lato LatoStimolo(const QString &testo)
{
    const QString t = testo.trimmed().toLower();
    if (t.startsWith(u'r') || t.startsWith(u'd'))
        return Lato::Destro;
    if (t.startsWith(u'l') || t.startsWith(u's'))
        return Lato::Sinistro;
    return Lato::Nessuno;
}

bool IsViaOssea(const QString &trasduttore)
{
    // "osse" covers both "ossea" and "osseo". A transducer matching neither word is taken as air.
    return trasduttore.contains(u"bone"_qs, Qt::CaseInsensitive) || trasduttore.contains(u"osse"_qs, Qt::CaseInsensitive);
}

} // namespace

bool CaricaRisultatoMII(const QString &file, QString &pdf, QString &errore)
{
    pugi::xml_document doc;
    if (!LeggiFileXml(file, doc, errore))
        return false;
    // In pugixml a child of a missing node is again an empty node, so one test below covers a gap
    // at any level.
    const pugi::xml_node report = doc.child("MII").child("Result").child("Report");
    pdf = TestoFiglio(report, "FileName");
    if (!report || pdf.isEmpty()) {
        errore = u"Oggetti del file "_qs + QDir::toNativeSeparators(file) + u" non sembrano istanziati correttamente."_qs;
        return false;
    }
    return true;
}

bool CaricaMaestroReport(const QString &file, SoglieMaestro &soglie, QString &errore)
{
    pugi::xml_document doc;
    if (!LeggiFileXml(file, doc, errore))
        return false;
    const pugi::xml_node radice = doc.child("MaestroReport");
    const pugi::xml_node esame = radice.child("Exams").child("PuretoneAudiometryExam");
    if (!esame) {
        errore = u"Il referto di Maestro \"%1\" non contiene un'audiometria tonale."_qs.arg(file);
        return false;
    }
    QList<pugi::xml_node> tracce;
    // Traces after the second are not looked at.
    for (pugi::xml_node t : esame.child("Traces").children("PuretoneAudiometryExam_Trace"))
        if (tracce.size() < 2)
            tracce.append(t);
    if (tracce.size() < 2) {
        errore = u"Il referto di Maestro \"%1\" non contiene le due tracce dell'audiometria tonale."_qs.arg(file);
        return false;
    }
    SoglieMaestro letto;
    letto.nome = TestoFiglio(radice.child("Patient"), "FirstName");
    letto.cognome = TestoFiglio(radice.child("Patient"), "LastName");
    bool destro = false, sinistro = false;
    for (const pugi::xml_node &t : std::as_const(tracce)) {
        const pugi::xml_node parametri = t.child("Parameters");
        const Lato lato = LatoStimolo(TestoFiglio(parametri, "StimulusSide"));
        const QString trasduttore = TestoFiglio(parametri, "StimulusTransducer");
        if (lato == Lato::Nessuno || trasduttore.isEmpty()) {
            errore = u"Il referto di Maestro \"%1\" ha una traccia senza lato o trasduttore dello stimolo."_qs.arg(file);
            return false;
        }
        if (IsViaOssea(trasduttore)) {
            errore = u"Il referto di Maestro \"%1\" ha una traccia per via ossea dove si legge la via aerea."_qs.arg(file);
            return false;
        }
        // The reference picks the flag of this trace's ear. With two traces, both with a side and
        // neither repeated, reaching the end means that each ear was read once.
        bool &preso = lato == Lato::Destro ? destro : sinistro;
        if (preso) {
            errore = u"Il referto di Maestro \"%1\" ha due tracce dello stesso orecchio."_qs.arg(file);
            return false;
        }
        preso = true;
        auto &valori = lato == Lato::Destro ? letto.destro : letto.sinistro;
        for (pugi::xml_node p : t.child("Points").children("PuretoneAudiometryExam_Point")) {
            bool ok = false, okLivello = false;
            const int hz = TestoFiglio(p, "StimulusFrequency").toInt(&ok);
            const int db = TestoFiglio(p, "StimulusDBLevel").toInt(&okLivello);
            const auto *i = std::find(std::begin(kFrequenzeMaestro), std::end(kFrequenzeMaestro), hz);
            // A point counts only if both numbers parse and the frequency is in the list, so one
            // at 1500 Hz is skipped. Frequencies without a point stay unset, distinct from 0 dB; a
            // repeated frequency keeps its last level.
            if (ok && okLivello && i != std::end(kFrequenzeMaestro))
                valori[size_t(i - std::begin(kFrequenzeMaestro))] = db;
        }
    }
    soglie = std::move(letto);
    return true;
}

} // namespace vorkan::instruments

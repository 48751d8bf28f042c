/*
 * Composes the file names of the exam outputs and reads the folders of two spirometry programs
 * from the registry. The public functions supply the exam's text and hand over to one of two
 * builders: NomeEsame, which always writes the date, or NomeDrugTest, which can leave it out. Both
 * read the date setting at each call, so the name follows the settings loaded at that moment.
 */
#include "core/documents/nomiesami.h"

#include "core/base/date.h"
#include "core/files/impostazioni.h"
#include "core/base/personalizzazionistudio.h"

#include <QSettings>

namespace vorkan::core {

namespace {

bool NomeConData() { return Personalizzazione(&PersonalizzazioniStudio::GetNOM_FIL_DAT); }

// A zero date is written as such for the instruments' names that always carry one.
QDate DataScritta(const QDate &d) { return d.isValid() ? d : DataZero(); }
// Year first, so that names sorted as text also sort by date.
QString ParteData(const QDate &d) { return FormattaData(u"yyyy_mm_dd"_qs, false, DataScritta(d)); }
QString GiornoScritto(const QDate &d) { return FormattaData(u"ddmmyyyy"_qs, false, DataScritta(d)); }

// prefisso + [date part + blank] + esame + " DEL " + ddmmyyyy + suffisso.
QString NomeEsame(const QString &prefisso, const QString &esame, const QString &suffisso, const QDate &data)
{
    // An ECG of 5 March 2024 with suffix ".pdf" gives "ECG DEL 05032024.pdf", or "2024_03_05 ECG
    // DEL 05032024.pdf" with the setting: the date then appears twice.
    const QString inizio = NomeConData() ? ParteData(data) + u' ' : QString();
    return prefisso + inizio + esame + u" DEL "_qs + GiornoScritto(data) + suffisso;
}

QString NomeDrugTest(const QString &prefisso, const QString &nome, const QString &suffisso, const QDate &data)
{
    // Unlike NomeEsame, the date is written once: "2024_03_05 DRUG TEST.pdf" with the setting,
    // "DRUG TEST05032024.pdf" without it, where the day follows the name directly.
    const bool conData = !IsDataZero(data);
    if (NomeConData())
        return prefisso + (conData ? ParteData(data) : QString()) + u' ' + nome + suffisso;
    return prefisso + nome + (conData ? GiornoScritto(data) : QString()) + suffisso;
}

} // namespace

QString GeneraNomeFileSpirometria(const QString &prefisso, const QDate &data)
{
    // The extension is fixed here, while the other names take it from the caller.
    return NomeEsame(prefisso, u"SPIROMETRIA FVC"_qs, u".jpg"_qs, data);
}

QString GeneraNomeFileReportSpirometria(const QString &prefisso, const QString &suffisso, const QDate &data)
{
    return NomeEsame(prefisso, u"SPIROMETRIA"_qs, suffisso, data);
}

QString GeneraNomeFileAudiometria(const QString &prefisso, const QString &suffisso, const QDate &data)
{
    return NomeEsame(prefisso, u"AUDIOMETRIA"_qs, suffisso, data);
}

QString GeneraNomeFileECG(const QString &prefisso, const QString &suffisso, const QDate &data)
{
    return NomeEsame(prefisso, u"ECG"_qs, suffisso, data);
}

QString GeneraNomeFileDrugTest(const QString &prefisso, const QString &suffisso, const QDate &data)
{
    return NomeDrugTest(prefisso, u"DRUG TEST"_qs, suffisso, data);
}

QString GeneraNomeFileDocumentoDrugTest(const QString &prefisso, const QString &suffisso, bool referto,
                                        const QDate &data, bool verbale)
{
    // referto wins when both flags are set.
    const QString nome = referto ? u"REPORT DRUG TEST"_qs : verbale ? u"VERBALE DRUG TEST"_qs : QString();
    return NomeDrugTest(prefisso, nome, suffisso, data);
}

QString GetPercorsoWinspiro() { return ApriRegistro()->value(u"Strumenti/PercorsoWinspiro"_qs).toString(); }

QString GetPercorsoMirSpiro() { return ApriRegistro()->value(u"Strumenti/PercorsoMirSpiro"_qs).toString(); }

} // namespace vorkan::core

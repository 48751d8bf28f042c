/*
 * Imports employees from a semicolon-separated text. The file is decoded as a whole and cut into
 * lines, and each line is cut into fields that a table of 19 entries describes: whether to
 * upper-case, which check to run and which member of the row to fill. Sex and job role go through
 * functions of their own instead. The filled row, with the errors and warnings gathered on the
 * way, goes to the insertion, and one cache serves all the lines.
 */
#include "exchange/importazionecsv.h"

#include "core/base/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vorkan::exchange {

using namespace core;

namespace {

// The file's text: UTF-8 when it has the BOM or decodes cleanly, else the code page of the
// older programs that write these files.
QString DecodificaTestoCsv(const QByteArray &dati, bool &cp1252)
{
    cp1252 = false;
    if (dati.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(dati.mid(3));
    // Stateless makes a sequence cut off at the end of the data count as an error, where the
    // decoder would otherwise wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(dati);
    if (!utf8.hasError())
        return testo;
    // For example, an "à" written as the single byte E0 and followed by a plain letter is not
    // valid UTF-8 and leads here. Plain ASCII text does not.
    cp1252 = true;
    return DecodificaCp1252(dati);
}

// What is done with the field of that position (1 to 19): upper-cased or not, and its check.
struct CampoCsv {
    bool maiuscolo;
    std::optional<CampoImportato> controllo;
    // Null for fields 2 and 17, which the caller must handle before it uses the pointer.
    QString RigaDipendenteImportato::*valore;
};

const CampoCsv &CampoCsvDi(int numero)
{
    using R = RigaDipendenteImportato;
    using C = CampoImportato;
    // The order is that of the fields in the file, as the position is the only link between them;
    // the number must lie between 1 and 19.
    static const CampoCsv campi[19] = {
        {true, C::Nominativo, &R::nominativo},
        {true, std::nullopt, nullptr}, // sex: ControllaSesso
        {true, C::ComuneNascita, &R::comuneNascita},
        {true, C::ProvinciaNascita, &R::provinciaNascita},
        {false, C::DataNascita, &R::dataNascita},
        {true, C::CodiceFiscale, &R::codiceFiscale},
        {true, C::ComuneResidenza, &R::comuneResidenza},
        {true, C::ProvinciaResidenza, &R::provinciaResidenza},
        {false, C::Indirizzo, &R::indirizzo},
        {false, C::Telefono, &R::telefono},
        {false, C::MedicoCurante, &R::medicoCurante},
        {true, C::ComuneMedico, &R::comuneMedico},
        {true, C::ProvinciaMedico, &R::provinciaMedico},
        {false, C::IndirizzoMedico, &R::indirizzoMedico},
        {false, C::TelefonoMedico, &R::telefonoMedico},
        {false, C::DataAssunzione, &R::dataAssunzione},
        {false, std::nullopt, nullptr}, // job role: CodiceMansioneDaRiga
        {true, std::nullopt, &R::nazionalita},
        {false, std::nullopt, &R::email},
    };
    return campi[numero - 1];
}

} // namespace

bool ImportaRigaDipendenteCsv(const QString &riga, QStringList &log, int codiceAzienda, int codiceReparto,
                              CacheImportazioneDipendenti &cache)
{
    QString errori;
    QString avvertimenti;
    RigaDipendenteImportato r;
    r.codiceAzienda = codiceAzienda;
    r.codiceReparto = codiceReparto;
    QStringView resto(riga);
    // With "A;M;" the text is used up after field 2, so fields 3 to 19 are neither set nor
    // checked. With "A;;B;" field 2 is present but empty, and is checked.
    for (int numero = 1; !resto.isEmpty() && numero <= 19; ++numero) {
        const qsizetype fine = resto.indexOf(u';');
        const qsizetype lunghezza = fine < 0 ? resto.size() : fine;
        const CampoCsv &campo = CampoCsvDi(numero);
        QString valore = resto.left(lunghezza).trimmed().toString();
        // Each semicolon ends a field, even one between quotes.
        resto = resto.mid(fine < 0 ? resto.size() : fine + 1);
        if (campo.maiuscolo)
            valore = valore.toUpper();
        if (numero == 2) {
            r.sesso = ControllaSesso(valore, avvertimenti, cache);
            continue;
        }
        if (numero == 17) {
            r.mansione = CodiceMansioneDaRiga(valore, avvertimenti, cache);
            continue;
        }
        if (campo.controllo)
            ControllaCampo(*campo.controllo, valore, errori, avvertimenti);
        // Stored whatever the check found: an error does not stop the loop, so one line can report
        // several.
        r.*campo.valore = valore;
    }
    return InserisciDipendenteImportato(r, errori, avvertimenti, log, cache).inserito;
}

bool ImportaDipendentiCsv(const QString &file, int codiceAzienda, int codiceReparto, QStringList &log,
                          ContatoriImportazione &contatori, QString &errore, CacheImportazioneDipendenti &cache)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = u"Impossibile leggere il file "_qs + file + u": "_qs + f.errorString();
        return false;
    }
    bool cp1252 = false;
    const QString testo = DecodificaTestoCsv(f.readAll(), cp1252);
    if (cp1252)
        log << u"Il file "_qs + QFileInfo(file).fileName()
                   + u" non è in formato UTF-8: è stato letto con la codifica Windows-1252"_qs;
    for (QStringView riga : QStringView(testo).split(u'\n')) {
        if (riga.endsWith(u'\r'))
            riga.chop(1);
        // Also drops the empty piece after a final line break, so it does not count as not
        // inserted.
        if (riga.trimmed().isEmpty())
            continue;
        QString completa = riga.toString();
        if (!completa.endsWith(u';'))
            completa += u';';
        if (ImportaRigaDipendenteCsv(completa, log, codiceAzienda, codiceReparto, cache))
            ++contatori.inseriti;
        else
            ++contatori.nonInseriti;
    }
    return true;
}

} // namespace vorkan::exchange

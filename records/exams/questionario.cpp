#include "records/exams/questionario.h"

#include "core/base/conversioni_sicure.h"
#include "core/files/documentoxml.h"

#include <limits>
#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

QString ErroreLarghezza(const QString &tabella, const DefinizioneColonna &colonna, int lunghezza)
{
    return u"Il testo della colonna %1.%2 è troppo lungo: %3 caratteri, al massimo %4."_qs.arg(
        tabella, colonna.nome, QString::number(lunghezza), QString::number(colonna.larghezza));
}

bool TestoSemplice(const pugi::xml_node &nodo, const char *nome, QString &testo, QString &errore)
{
    testo.clear();
    const pugi::xml_node figlio = nodo.child(nome);
    if (!figlio)
        return true;
    int nodi = 0;
    pugi::xml_node unico;
    for (const pugi::xml_node n : figlio.children()) {
        ++nodi;
        unico = n;
    }
    if (nodi == 0)
        return true;
    if (nodi > 1 || (unico.type() != pugi::node_pcdata && unico.type() != pugi::node_cdata)) {
        errore = u"Element does not contain a single text node: "_qs + QString::fromUtf8(nome);
        return false;
    }
    testo = TestoNodoXml(unico);
    return true;
}

namespace {

QString Elemento(const LetturaXmlQuestionario &lettura, const DefinizioneColonna &colonna)
{
    return QString::fromLatin1(lettura.modulo) + u" - elemento "_qs + QString::fromUtf8(colonna.xml);
}

// The integer of the text as the module reads it, within the field's limits.
bool Intero(const QString &testo, const DefinizioneColonna &colonna, const LetturaXmlQuestionario &lettura,
            qint64 &numero, QString &errore)
{
    if (lettura.interiRigorosi) {
        bool ok = false;
        numero = testo.trimmed().toLongLong(&ok);
        if (!ok) {
            errore = Elemento(lettura, colonna) + u": \""_qs + testo + u"\" non è un numero intero valido."_qs;
            return false;
        }
    } else {
        numero = ConvertiStringaIntero(testo);
    }
    qint64 minimo = std::numeric_limits<qint32>::min();
    qint64 massimo = std::numeric_limits<qint32>::max();
    if (lettura.colonnaByte && lettura.colonnaByte(colonna.nome)) {
        minimo = 0;
        massimo = 255;
    } else if (lettura.colonnaIntera && lettura.colonnaIntera(colonna.nome)) {
        // 32 bits whatever the module's other integers hold.
    } else if (lettura.bitInteri == 16) {
        minimo = std::numeric_limits<qint16>::min();
        massimo = std::numeric_limits<qint16>::max();
    }
    if (numero < minimo || numero > massimo) {
        errore = Elemento(lettura, colonna) + u": il valore "_qs + QString::number(numero)
            + u" è fuori dall'intervallo ammesso ("_qs + QString::number(minimo) + u" - "_qs + QString::number(massimo)
            + u")."_qs;
        return false;
    }
    return true;
}

} // namespace

bool ValoreXmlQuestionario(const QString &tabella, const DefinizioneColonna &colonna, const QString &testo,
                           const LetturaXmlQuestionario &lettura, Valore &valore, QString &errore)
{
    switch (colonna.tipo) {
    case TipoColonna::Intero: {
        qint64 numero = 0;
        if (!Intero(testo, colonna, lettura, numero, errore))
            return false;
        valore = Valore(numero);
        return true;
    }
    case TipoColonna::Flag:
        valore = Valore::Flag(testo == u"S"_qs);
        return true;
    case TipoColonna::Codice:
        // The column's converter reads the stored letter; any other text gives 0.
        valore = Valore(testo);
        return true;
    default:
        if (colonna.larghezza > 0 && testo.size() > colonna.larghezza) {
            errore = Elemento(lettura, colonna) + u": "_qs + ErroreLarghezza(tabella, colonna, int(testo.size()));
            return false;
        }
        valore = Valore(testo);
        return true;
    }
}

} // namespace vorkan::records

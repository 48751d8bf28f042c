#include "core/files/base64file.h"

#include "core/files/registro.h"

#include <QFile>
#include <QSaveFile>

namespace vorkan::core {

bool ConvertiFileInBase64(const QString &file, QString &testo)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(registroFile).noquote() << "not read as Base64:" << file << f.errorString();
        return false;
    }
    // Lines of 76 characters, each ended by CR LF, as the XML files exchanged carry them.
    const QByteArray codificato = f.readAll().toBase64();
    constexpr qsizetype kRiga = 76;
    QByteArray righe;
    righe.reserve(codificato.size() + codificato.size() / kRiga * 2 + 2);
    for (qsizetype i = 0; i < codificato.size(); i += kRiga) {
        righe.append(codificato.constData() + i, std::min(kRiga, codificato.size() - i));
        righe.append("\r\n");
    }
    testo = QString::fromLatin1(righe);
    return true;
}

bool DecodificaBase64(const QString &testo, QByteArray &dati, qint64 massimo)
{
    dati.clear();
    // Four characters carry three bytes: a text well beyond that, blanks allowed for, is
    // refused before it is copied.
    if (massimo >= 0 && testo.size() / 2 > (massimo / 3 + 1) * 4)
        return false;
    // Line breaks and blanks are what XML writers put into long texts; anything else
    // outside the alphabet is refused rather than skipped.
    QByteArray pulito = testo.toLatin1();
    pulito.removeIf([](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    auto decodifica = QByteArray::fromBase64Encoding(pulito, QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica || (massimo >= 0 && decodifica.decoded.size() > massimo))
        return false;
    dati = std::move(decodifica.decoded);
    return true;
}

bool SalvaFileDaBase64(const QString &testo, const QString &file)
{
    QByteArray dati;
    if (!DecodificaBase64(testo, dati)) {
        qCWarning(registroFile).noquote() << "not Base64, not written:" << file;
        return false;
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit()) {
        qCWarning(registroFile).noquote() << "not written:" << file << f.errorString();
        return false;
    }
    return true;
}

} // namespace vorkan::core

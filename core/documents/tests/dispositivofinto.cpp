// Stands in for the device program of a terminal-server client: reads ultimofile.xml
// of the shared folder given and writes the named document back "signed".
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString cartella = QString::fromLocal8Bit(argv[1]) + u'/';
    QFile descrittore(cartella + u"ultimofile.xml"_qs);
    if (!descrittore.open(QIODevice::ReadOnly))
        return 3;
    QXmlStreamReader xml(&descrittore);
    QString nome;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"NomeFile"_qs)
            nome = xml.readElementText();
    }
    if (nome.isEmpty() || nome.contains(u'/'))
        return 4;
    QFile documento(cartella + nome);
    if (!documento.open(QIODevice::ReadWrite))
        return 5;
    const QByteArray contenuto = documento.readAll();
    documento.seek(0);
    documento.write("FIRMATO\n" + contenuto);
    return 0;
}

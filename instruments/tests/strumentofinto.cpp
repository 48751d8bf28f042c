// A stand-in for the drug-test readers' programs, started by the tests as the program of a
// practice setting. Each result is written under a temporary name and renamed, so that a
// result file that exists is complete.
//   strumentofinto diareader <data folder> <sample id> <yyyymmddhhnnss>
//     reads <data folder>/EditReportForm.ini and writes Export/<stamp>.xml, a PDF named
//     <stamp>_referto.pdf and a DataLog.scsv line naming it.
//   strumentofinto --config <request> --hl7 <document> --pdf <report>   (Diana)
//     reads the request's names and writes the HL7 CDA document with a results table and
//     the PDF report.
//   AudioConsole.exe xml2   (a copy named so, beside its AudioConsole.ini)
//     reads Patient_Data.xml of the ini's [Scambio] Cartella and writes Data.xml there: the
//     request's patient ([Paziente] entries replace its elements) and the 110 thresholds,
//     series s of AIR_L, AIR_R, BONE_L, BONE_R, AIR_MASK_L, ..., SISI_R at frequency f of
//     125 ... 8000 Hz holding 5 * f + s ([Soglie] entries replace single values).
//   strumentofinto /mii <request>   (Maestro)
//     checks the request's elements and their order, then writes into its OutputFolder,
//     named as its ResultFile with another extension: in PDF mode the report (.pdf) and the
//     result list naming it (the ResultFile itself); in XML mode a MaestroReport (.xml)
//     with the left-ear trace first, then the right one, their points at every frequency
//     of 125 ... 8000 Hz at hz / 100 dB on the right and hz / 100 + 5 on the left.
//   strumentofinto cosmed <exchange folder>
//     reads the request COSMXXXX.GDT and writes the result XXXXCOSM.GDT (record 6310) for
//     its patient: the findings "SPIROMETRIA" + " NORMALE", each parameter's value and
//     predicted limits with decimal points, and the path (with backslashes) of the PDF
//     report written to Referti/Spirometria.pdf.
//   touchECG -a   (a copy named so, beside its touchECG.ini)
//     reads PATIENT.GDT of the ini's [Cartelle] Paziente (record 6302) and writes into its
//     Esami folder the PDF report "ECG <surname> <first name>.pdf".
//   "MIR Spiro.exe" /X   (a copy named so, in the program's folder)
//     checks the folder's Patient.SRV (Windows-1252, CR LF) and writes there Results.wsp
//     (values separated by tabs and blanks; the FEF25 line with two values only), the
//     curve FVC.jpg and the report SpiroResults.pdf.
//   winspiroPRO.exe /X | /V   (a copy named so, in the program's folder)
//     /X as MIR Spiro; /V checks that Patient.SRV is the reopen form (its last lines the
//     session date and time) and copies it to Riapertura.txt.

#include "tests/support/pdfditest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSettings>
#include <QXmlStreamReader>

namespace {

bool Scrivi(const QString &file, const QByteArray &dati)
{
    QFile f(file + u".tmp"_qs);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        return false;
    f.close();
    QFile::remove(file);
    return QFile::rename(file + u".tmp"_qs, file);
}

QByteArray Jpeg(QColor colore)
{
    QImage immagine(24, 16, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "JPG");
    return dati.toBase64();
}

QByteArray Testo(const QString &s) { return s.toHtmlEscaped().toUtf8(); }

int DIAReader(const QString &cartella, const QString &campione, const QString &stampa)
{
    QSettings ini(QDir(cartella).filePath(u"EditReportForm.ini"_qs), QSettings::IniFormat);
    const auto contenuto = [&](const char *sezione) {
        return Testo(ini.value(QString::fromLatin1(sezione) + u"/Content"_qs).toString());
    };
    const QString export_ = QDir(cartella).filePath(u"Export"_qs);
    QDir().mkpath(export_);
    const QString pdf = QDir(export_).filePath(stampa + u"_referto.pdf"_qs);
    if (!Scrivi(pdf, vorkan::test::PdfUnaPagina("Referto DIA Reader " + stampa.toLatin1())))
        return 2;
    QFile log(QDir(export_).filePath(u"DataLog.scsv"_qs));
    if (!log.open(QIODevice::Append))
        return 3;
    log.write("1;" + stampa.toLatin1() + ";\"" + pdf.toUtf8() + "\";OK\r\n");
    log.close();
    const QByteArray analita = "<Analyte><Id>%1</Id><Name>%2</Name><Result Status=\"0\">%3</Result>"
                               "<Image MT=\"image/jpeg\" ENC=\"base64\">%4</Image></Analyte>";
    const auto riga = [&](int id, const char *nome, const char *esito, QColor colore) {
        return QByteArray(analita).replace("%1", QByteArray::number(id)).replace("%2", nome).replace("%3", esito)
            .replace("%4", Jpeg(colore));
    };
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Export><NumberCassettes>1</NumberCassettes>"
                           "<When>" + stampa.toLatin1() + "</When><ReportForm>"
                           "<OperatorId><Title>Operatore</Title><Content>" + contenuto("OperatorId") + "</Content></OperatorId>"
                           "<LocationCompany><Title>Azienda</Title><Content>" + contenuto("LocationCompany")
        + "</Content></LocationCompany><Location><Title>Luogo</Title><Content>" + contenuto("Location")
        + "</Content></Location></ReportForm><Cassette><Id>1</Id><Name>Multi 8</Name><SampleId>" + Testo(campione)
        + "</SampleId><Comment1>70</Comment1><Image MT=\"image/jpeg\" ENC=\"base64\">" + Jpeg(Qt::gray) + "</Image>"
        + riga(1, "MOP 300", "Negativo", Qt::green) + riga(2, "THC 50", "Positivo", Qt::red)
        + riga(3, "BUP 10", "Negativo", Qt::blue) + "</Cassette></Export>\n";
    return Scrivi(QDir(export_).filePath(stampa + u".xml"_qs), xml) ? 0 : 4;
}

QString Elemento(const QByteArray &xml, const QByteArray &padre, const QByteArray &nome)
{
    const qsizetype inizio = xml.indexOf("<" + padre + ">");
    const qsizetype da = xml.indexOf("<" + nome + ">", inizio) + nome.size() + 2;
    const qsizetype a = xml.indexOf("</" + nome + ">", da);
    return inizio < 0 || a < da ? QString() : QString::fromLatin1(xml.mid(da, a - da));
}

int Diana(const QString &richiesta, const QString &documento, const QString &referto)
{
    QFile in(richiesta);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray xml = in.readAll();
    if (!Scrivi(referto, vorkan::test::PdfUnaPagina("Referto Diana")))
        return 3;
    const auto riga = [](const QByteArray &celle) { return "<tr>" + celle + "</tr>"; };
    const QByteArray cda
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClinicalDocument xmlns=\"urn:hl7-org:v3\">"
          "<typeId root=\"2.16.840.1.113883.1.3\" extension=\"POCD_HD000040\"/><title>Test droghe</title>"
          "<recordTarget><patientRole><patient><name><given>" + Testo(Elemento(xml, "patient", "firstname"))
        + "</given><family>" + Testo(Elemento(xml, "patient", "lastname"))
        + "</family></name></patient></patientRole></recordTarget><component><structuredBody><component><section>"
          "<title>Risultati</title><text><table><thead><tr><td>MDMA</td><td>Positivo</td></tr></thead><tbody>"
        + riga("<td>MOP</td><td>Negativo</td>") + riga("<td>THC</td><td>Positivo</td>")
        + riga("<td>coc</td><td>Positivo</td>") + riga("<td>MET</td><td>Positivo</td><td>x</td>")
        + riga("<th>AMP</th><td>Positivo</td>") + riga("<td>BUP</td><td>Negativo</td>")
        + "</tbody></table></text></section></component></structuredBody></component></ClinicalDocument>\n";
    return Scrivi(documento, cda) ? 0 : 4;
}

// The text of the request's first element of that name, read as Windows-1252 (Latin-1
// covers the names of the tests).
QString ElementoRichiesta(const QByteArray &xml, const QString &nome)
{
    QXmlStreamReader r(QString::fromLatin1(xml));
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == nome)
            return r.readElementText();
    return {};
}

int AudioConsole()
{
    const QSettings ini(QDir(QCoreApplication::applicationDirPath()).filePath(u"AudioConsole.ini"_qs),
                        QSettings::IniFormat);
    const QDir scambio(ini.value(u"Scambio/Cartella"_qs).toString());
    QFile in(scambio.filePath(u"Patient_Data.xml"_qs));
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray richiesta = in.readAll();
    QByteArray paziente;
    for (const char *e : {"ID", "FIRSTNAME", "LASTNAME", "DATE_OF_BIRTH", "SEX", "DEPARTMENT", "FIRM_SCHOOL"}) {
        const QString nome = QString::fromLatin1(e);
        const QString valore = ini.value(u"Paziente/"_qs + nome, ElementoRichiesta(richiesta, nome)).toString();
        paziente += "<" + QByteArray(e) + ">" + Testo(valore) + "</" + QByteArray(e) + ">";
    }
    QByteArray soglie;
    const char *serie[] = {"AIR_L", "AIR_R", "BONE_L", "BONE_R", "AIR_MASK_L",
                           "AIR_MASK_R", "BONE_MASK_L", "BONE_MASK_R", "SISI_L", "SISI_R"};
    const int frequenze[] = {125, 250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
    for (int s = 0; s < 10; ++s)
        for (int f = 0; f < 11; ++f) {
            const QByteArray nome = QByteArray(serie[s]) + QByteArray::number(frequenze[f]);
            const QString valore
                = ini.value(u"Soglie/"_qs + QString::fromLatin1(nome), QString::number(5 * f + s)).toString();
            soglie += "<" + nome + ">" + Testo(valore) + "</" + nome + ">";
        }
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<DATA><ACTION>CREATE</ACTION>"
                           "<TEST>AUDIOGRAM</TEST><PATIENT>" + paziente + "</PATIENT><AUDIOGRAM><INSTRUMENT>"
                           "<MAKEMODEL>Finto</MAKEMODEL><SERIALNO>1</SERIALNO><LAST_CALIBRATION_DATE>20240101"
                           "</LAST_CALIBRATION_DATE></INSTRUMENT><DATE_AND_TIME>20240315 090503</DATE_AND_TIME>"
                           "<NOTES></NOTES>" + soglie + "</AUDIOGRAM></DATA>\r\n";
    return Scrivi(scambio.filePath(u"Data.xml"_qs), xml) ? 0 : 3;
}

int Maestro(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    QXmlStreamReader r(&in);
    QStringList ordine;
    QMap<QString, QString> valori;
    QString versione;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            const QString nome = r.name().toString();
            ordine << nome;
            if (nome == u"MII"_qs)
                versione = r.attributes().value(u"versionMajor"_qs).toString() + u'.'
                           + r.attributes().value(u"versionMinor"_qs).toString();
            else if (nome != u"Request"_qs && nome != u"GUI"_qs && nome != u"Patient"_qs)
                valori.insert(nome, r.readElementText());
        }
    const QStringList atteso{u"MII"_qs,       u"Request"_qs,  u"GUI"_qs,       u"Language"_qs,     u"Patient"_qs,
                             u"FirstName"_qs, u"LastName"_qs, u"ID"_qs,        u"BirthDate"_qs,    u"Gender"_qs,
                             u"Operator"_qs,  u"ReportFormat"_qs, u"OutputFolder"_qs, u"ResultFile"_qs};
    if (r.hasError() || ordine != atteso || versione.size() < 3)
        return 3;
    const QDir uscita(QDir::fromNativeSeparators(valori.value(u"OutputFolder"_qs)));
    const QString base = QFileInfo(valori.value(u"ResultFile"_qs)).completeBaseName();
    if (valori.value(u"ReportFormat"_qs) == u"PDF"_qs) {
        const QString pdf = uscita.filePath(base + u".pdf"_qs);
        if (!Scrivi(pdf, vorkan::test::PdfUnaPagina("Audiometria Maestro")))
            return 4;
        const QByteArray lista = "<?xml version=\"1.0\"?>\n<MII versionMajor=\"1\" versionMinor=\"1\"><Result id=\"1\">"
                                 "<Report><ReportFormat>PDF</ReportFormat><FileName>"
            + Testo(QDir::toNativeSeparators(pdf)) + "</FileName><Exam>PTA</Exam></Report></Result></MII>\n";
        return Scrivi(uscita.filePath(valori.value(u"ResultFile"_qs)), lista) ? 0 : 5;
    }
    const auto traccia = [](const char *lato, int piu) {
        QByteArray punti;
        for (const int hz : {125, 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000})
            punti += "<PuretoneAudiometryExam_Point><Masked>false</Masked><NoResponse>false</NoResponse>"
                     "<StimulusDBLevel>" + QByteArray::number(hz / 100 + piu) + "</StimulusDBLevel><StimulusFrequency>"
                + QByteArray::number(hz) + "</StimulusFrequency></PuretoneAudiometryExam_Point>";
        return "<PuretoneAudiometryExam_Trace><Parameters><IsUCL>false</IsUCL><StimulusSide>" + QByteArray(lato)
            + "</StimulusSide><StimulusTransducer>Headphones</StimulusTransducer></Parameters><Points>" + punti
            + "</Points></PuretoneAudiometryExam_Trace>";
    };
    const QByteArray report = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MaestroReport versionMajor=\"1\" "
                              "versionMinor=\"1\"><Date>2024-03-15</Date><Patient><FirstName>"
        + Testo(valori.value(u"FirstName"_qs)) + "</FirstName><LastName>" + Testo(valori.value(u"LastName"_qs))
        + "</LastName><ID>1</ID></Patient><Exams><PuretoneAudiometryExam><Revision>1</Revision><Traces>"
        + traccia("Left", 5) + traccia("Right", 0) + "</Traces></PuretoneAudiometryExam></Exams></MaestroReport>\n";
    return Scrivi(uscita.filePath(base + u".xml"_qs), report) ? 0 : 6;
}

// A GDT line written here, apart from the program's own writer: length, field, content, CR LF.
QByteArray RigaGdt(const QByteArray &campo, const QByteArray &contenuto)
{
    return QByteArray::number(campo.size() + contenuto.size() + 5).rightJustified(3, '0') + campo + contenuto + "\r\n";
}

// The fields of a GDT request by their id; empty when the file cannot be read.
QMap<QByteArray, QByteArray> CampiGdt(const QString &file)
{
    QFile richiesta(file);
    QMap<QByteArray, QByteArray> campi;
    if (!richiesta.open(QIODevice::ReadOnly))
        return campi;
    for (const QByteArray &riga : richiesta.readAll().split('\n'))
        if (riga.size() >= 7)
            campi.insert(riga.mid(3, 4), riga.mid(7).chopped(riga.endsWith('\r') ? 1 : 0));
    return campi;
}

int Cosmed(const QString &cartella)
{
    const QMap<QByteArray, QByteArray> paziente = CampiGdt(QDir(cartella).filePath(u"COSMXXXX.GDT"_qs));
    if (paziente.value("8000") != "6301")
        return 3;
    const QString pdf = QDir(cartella).filePath(u"Referti/Spirometria.pdf"_qs);
    QDir().mkpath(QFileInfo(pdf).path());
    if (!Scrivi(pdf, vorkan::test::PdfUnaPagina("Spirometria Cosmed")))
        return 4;
    struct Valore {
        const char *nome, *predetto, *misurato, *minimo, *massimo;
    };
    const Valore valori[] = {
        {"FVC", "FVC", "4.52", "4.10", "5.00"},
        {"FEV1", "FEV1", "3.80", "3.20", "4.00"},
        {"FEV1/FVC%", "FEV1/FVC%", "84.07", "78", "88"},
        {"PEF", "PEF", "9.10", "8.00", "10.00"},
        {"FEF25-75%", "FEF25-75%", "4.20", "3.50", "4.50"},
        {"MEF75%", "MEF75%", "8.00", "7.00", "8.60"},
        {"MEF50%", "MEF50%", "5.00", "4.40", "5.20"},
        {"MEF25%", "MEF25%", "2.10", "1.80", "2.40"},
        {"FET100%", "MEF100%", "6.00", "5.00", "7.00"},
        {"PEFr", "PEFr", "540", "480", "600"},
    };
    QByteArray corpo = RigaGdt("9218", "02.10") + RigaGdt("3000", paziente.value("3000"))
        + RigaGdt("3101", paziente.value("3101")) + RigaGdt("3102", paziente.value("3102"))
        + RigaGdt("3103", paziente.value("3103")) + RigaGdt("6200", "15032024") + RigaGdt("6205", "SPIROMETRIA")
        + RigaGdt("6205", " NORMALE");
    for (const Valore &v : valori)
        corpo += RigaGdt("8410", v.nome) + RigaGdt("8420", v.misurato) + RigaGdt("8421", "L")
            + RigaGdt("8460", QByteArray("Predetto - ") + v.predetto) + RigaGdt("8461", v.minimo)
            + RigaGdt("8462", v.massimo);
    corpo += RigaGdt("6305", QString(pdf).replace(u'/', u'\\').toLocal8Bit());
    const QByteArray testa = RigaGdt("8000", "6310");
    const qsizetype lunghezza = testa.size() + 14 + corpo.size();
    const QByteArray record = testa + RigaGdt("8100", QByteArray::number(lunghezza).rightJustified(5, '0')) + corpo;
    return Scrivi(QDir(cartella).filePath(u"XXXXCOSM.GDT"_qs), record) ? 0 : 5;
}

int TouchEcg()
{
    const QSettings ini(QDir(QCoreApplication::applicationDirPath()).filePath(u"touchECG.ini"_qs),
                        QSettings::IniFormat);
    const QDir cartella(ini.value(u"Cartelle/Paziente"_qs).toString());
    const QMap<QByteArray, QByteArray> paziente = CampiGdt(cartella.filePath(u"PATIENT.GDT"_qs));
    if (paziente.value("8000") != "6302")
        return 3;
    const QDir esami(ini.value(u"Cartelle/Esami"_qs).toString());
    const QString nome = u"ECG "_qs + QString::fromLatin1(paziente.value("3101")) + u' '
        + QString::fromLatin1(paziente.value("3102")) + u".pdf"_qs;
    return Scrivi(esami.filePath(nome), vorkan::test::PdfUnaPagina("ECG " + paziente.value("3101"))) ? 0 : 4;
}

int MirSpiro(bool riapertura)
{
    const QDir cartella(QCoreApplication::applicationDirPath());
    QFile richiesta(cartella.filePath(u"Patient.SRV"_qs));
    if (!richiesta.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray srv = richiesta.readAll();
    if (riapertura)
        return srv.count("\r\n") == 7 && srv.contains("\r\nSessionDate=") && srv.contains("\r\nSessionTime=")
                && Scrivi(cartella.filePath(u"Riapertura.txt"_qs), srv)
            ? 0
            : 3;
    if (!srv.startsWith("[Identification]\r\nID=VRKN") || !srv.endsWith("\r\n") || srv.count("\r\n") != 14)
        return 3;
    const QByteArray wsp = "SESSIONTIME 10:42:07\r\n"
                           "SESSIONBESTFVC L\t4.61 4.40\t104\r\n"
                           "SESSIONBESTFEV1 L 3.70\t3.60 102\r\n"
                           "FVC L 4.52 4.40 103\r\n"
                           "FEV1/FVC % 81.9 82.0 99\r\n"
                           "PEF L/s 9.10 8.90 102\r\n"
                           "FEF2575 L/s 4.20 4.00 105\r\n"
                           "FEF25 L/s 2.10 2.00\r\n"
                           "FEF50 L/s 5.00 4.90 102\r\n"
                           "FEF75 L/s 8.00 7.80 103\r\n"
                           "NOTE Pz collaborante\r\n";
    return Scrivi(cartella.filePath(u"FVC.jpg"_qs), QByteArray::fromBase64(Jpeg(Qt::blue)))
            && Scrivi(cartella.filePath(u"SpiroResults.pdf"_qs), vorkan::test::PdfUnaPagina("Spirometria MIR"))
            && Scrivi(cartella.filePath(u"Results.wsp"_qs), wsp)
        ? 0
        : 4;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a.at(1) == u"diareader"_qs)
        return DIAReader(a.at(2), a.at(3), a.at(4));
    if (a.size() == 7 && a.at(1) == u"--config"_qs && a.at(3) == u"--hl7"_qs && a.at(5) == u"--pdf"_qs)
        return Diana(a.at(2), a.at(4), a.at(6));
    if (a.size() == 3 && a.at(1) == u"/mii"_qs)
        return Maestro(a.at(2));
    if (a.size() == 2 && a.at(1) == u"-a"_qs
        && QFileInfo(QCoreApplication::applicationFilePath()).fileName() == u"touchECG"_qs)
        return TouchEcg();
    const QString programma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (a.size() == 2 && a.at(1) == u"/X"_qs && programma == u"MIR Spiro.exe"_qs)
        return MirSpiro(false);
    if (a.size() == 2 && (a.at(1) == u"/X"_qs || a.at(1) == u"/V"_qs) && programma == u"winspiroPRO.exe"_qs)
        return MirSpiro(a.at(1) == u"/V"_qs);
    if (a.size() == 3 && a.at(1) == u"cosmed"_qs)
        return Cosmed(a.at(2));
    if (a.size() == 2 && a.at(1) == u"xml2"_qs)
        return AudioConsole();
    return 1;
}

#include "instruments/droghe/analiti.h"

#include "core/services/immagini.h"
#include "instruments/droghe/testdroghe.h"

#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include <array>

namespace vorkan::instruments {

namespace {

struct NomiRiga {
    RigaSostanza riga;
    std::array<const char16_t *, 4> nomi;
};

// The DIA Reader's analyte names of each row.
constexpr NomiRiga kNomiDIAReader[] = {
    {RigaMDMA, {u"MDMA 500", u"MDMA"}},
    {RigaOPI, {u"MOR 300", u"MOR", u"MOP 500", u"MOP 300"}},
    {RigaMTD, {u"MTD 300", u"MTD"}},
    {RigaMET, {u"MET 500", u"MET"}},
    {RigaAMP, {u"AMP 500", u"AMP"}},
    {RigaCOC, {u"COC 300", u"COC"}},
    {RigaHTC, {u"THC 50", u"THC"}},
    {RigaBUP, {u"BUP", u"BUP 10"}},
};

// The analyte codes of Diana and DxLink, in the rows' order.
constexpr const char16_t *kCodici[] = {u"MDMA", u"MOP", u"MTD", u"MET", u"AMP", u"COC", u"THC", u"BUP"};

constexpr int kLarghezzaImmagini = 27;

void Marca(QTableWidget *g, int riga, int colonna, bool si)
{
    QTableWidgetItem *cella = g->item(riga, colonna);
    if (!cella) {
        cella = new QTableWidgetItem;
        cella->setFlags(Qt::ItemIsEnabled);
        g->setItem(riga, colonna, cella);
    }
    // The grid's mark is the text "X", as a click sets it.
    cella->setText(si ? u"X"_qs : QString());
}

} // namespace

int RigaAnalitaDIAReader(const QString &nome)
{
    for (const NomiRiga &r : kNomiDIAReader)
        for (const char16_t *n : r.nomi)
            if (n && nome == QStringView(n))
                return r.riga;
    return -1;
}

int RigaCodiceAnalita(const QString &codice)
{
    for (int r = 0; r < int(std::size(kCodici)); ++r)
        if (codice == QStringView(kCodici[r]))
            return r;
    return -1;
}

EsitoSostanza ClassificaEsitoSostanza(const QString &testo)
{
    QString t = testo.trimmed().toUpper();
    if (t.endsWith(u'.'))
        t.chop(1);
    t = t.trimmed();
    if (t.isEmpty())
        return testo.trimmed().isEmpty() ? EsitoSostanza::Vuoto : EsitoSostanza::Ignoto;
    for (const char16_t *n : {u"NEG", u"NEGATIVO", u"NEGATIVE"})
        if (t == QStringView(n))
            return EsitoSostanza::Negativo;
    for (const char16_t *p : {u"POS", u"POSITIVO", u"POSITIVE", u"NON NEGATIVO"})
        if (t == QStringView(p))
            return EsitoSostanza::Positivo;
    return EsitoSostanza::Ignoto;
}

void SegnaEsitoSostanza(QTableWidget *griglia, int riga, const QString &testo, QStringList &ignoti)
{
    if (!griglia || riga < 0 || riga >= griglia->rowCount() || griglia->isRowHidden(riga))
        return;
    switch (ClassificaEsitoSostanza(testo)) {
    case EsitoSostanza::Negativo:
        Marca(griglia, riga, 3, true);
        Marca(griglia, riga, 5, false);
        break;
    case EsitoSostanza::Positivo:
        Marca(griglia, riga, 3, false);
        Marca(griglia, riga, 5, true);
        break;
    case EsitoSostanza::Ignoto: {
        const QTableWidgetItem *nome = griglia->item(riga, 1);
        ignoti.append((nome ? nome->text() : QString::number(riga)) + u": "_qs + testo.trimmed());
        break;
    }
    case EsitoSostanza::Vuoto: break;
    }
}

void MostraImmaginiAnaliti(QTableWidget *griglia, const TXMLCassetteType &cassetta, QStringList &avvisi)
{
    griglia->setMinimumWidth(griglia->minimumWidth() + kLarghezzaImmagini);
    griglia->resize(griglia->width() + kLarghezzaImmagini, griglia->height());
    const int colonna = griglia->columnCount();
    griglia->setColumnCount(colonna + 1);
    griglia->setColumnWidth(colonna, kLarghezzaImmagini);
    for (const TXMLAnalyteType &analita : cassetta.Analyte) {
        const int riga = RigaAnalitaDIAReader(analita.Name);
        if (riga < 0 || riga >= griglia->rowCount() || analita.Image.testo.isEmpty())
            continue;
        QImage immagine;
        if (!core::CaricaImmagineJpeg(analita.Image.testo, immagine)) {
            avvisi.append(u"L'immagine dell'analita %1 non è un'immagine JPEG valida."_qs.arg(analita.Name));
            continue;
        }
        // Stretched to the cell, centred, no margin.
        auto *cella = new QLabel;
        cella->setObjectName(u"ImmagineAnalita"_qs);
        cella->setScaledContents(true);
        cella->setAlignment(Qt::AlignCenter);
        cella->setContentsMargins(0, 0, 0, 0);
        cella->setAttribute(Qt::WA_TranslucentBackground);
        cella->setPixmap(QPixmap::fromImage(immagine));
        griglia->setCellWidget(riga, colonna, cella);
    }
}

} // namespace vorkan::instruments

/*
 * Scans pages in a dialog, shows them on tabs and saves them together as one PDF.
 * PSB_ScansionaClick gets the images from AcquisisciSane and passes them to ImmagineAcquisita,
 * which updates the tabs and m_pagine; PSB_SalvaClick writes m_pagine through SalvaPaginePdf. The
 * tabs only display, so what is saved depends on m_pagine alone. With protection on, the PDF is
 * finished in a temporary folder and then moved to its place; otherwise it is written there
 * directly.
 */
#include "instruments/scansione/f_scansione.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/documentiprotetti.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/richiestetesto.h"
#include "instruments/scansione/acquisizionesane.h"
#include "instruments/scansione/paginepdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

namespace vorkan::instruments {

namespace {

// A page's picture, stretched to the tab and proportional.
class ImmaginePagina final : public QWidget
{
public:
    ImmaginePagina(const QString &nome, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(nome);
    }
    void Mostra(const QImage &immagine)
    {
        m_immagine = immagine;
        update();
    }
    const QImage &Immagine() const { return m_immagine; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Before the first scan the tab has no picture and stays blank.
        if (m_immagine.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 1000 x 2000 page in a 700 x 500 tab is drawn as 250 x 500, starting at x = 225.
        const QSize dimensioni = m_immagine.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(QPoint((width() - dimensioni.width()) / 2, (height() - dimensioni.height()) / 2), dimensioni),
                    m_immagine);
    }

private:
    QImage m_immagine;
};

QPushButton *Pulsante(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    return b;
}

// A name that stays inside the target folder.
bool NomeValido(const QString &nome)
{
    // The name is pasted between the folder and an extension, so a separator, as in "../x", would
    // lead out of the folder. Both slashes are refused on every platform, and a NUL because it
    // would cut the path short for the system.
    return !nome.isEmpty() && nome != u"."_qs && nome != u".."_qs && !nome.contains(u'/') && !nome.contains(u'\\')
        && !nome.contains(QChar(0));
}

} // namespace

TF_Scansione::TF_Scansione(const QString &cartella, const QString &scanner, int dpiX, bool, int dpiY, QWidget *parent)
    : QDialog(parent)
    , m_cartella(cartella)
    , m_scanner(scanner)
    , m_dpiX(dpiX)
    , m_dpiY(dpiY)
{
    setObjectName(u"TF_Scansione"_qs);
    setWindowTitle(u"Scansione"_qs);
    resize(719, 561);
    auto *layout = new QVBoxLayout(this);
    auto *pannello = new QWidget(this);
    pannello->setObjectName(u"P_Pulsanti"_qs);
    pannello->setAutoFillBackground(true);
    QPalette bianco = pannello->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    pannello->setPalette(bianco);
    auto *pulsanti = new QHBoxLayout(pannello);
    PSB_Scansiona = Pulsante(pannello, u"PSB_Scansiona"_qs, u"S&cansione"_qs);
    PSB_Salva = Pulsante(pannello, u"PSB_Salva"_qs, u"&Salva"_qs);
    PSB_Esci = Pulsante(pannello, u"PSB_Esci"_qs, u"&Esci"_qs);
    for (QPushButton *b : {PSB_Scansiona, PSB_Salva, PSB_Esci}) {
        // Push buttons in a QDialog are auto-default, so Enter could otherwise start a scan or a
        // save.
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    pulsanti->addStretch();
    layout->addWidget(pannello);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_qs);
    auto *scheda = new QWidget(PageControl1);
    scheda->setObjectName(u"TS_Immagine1"_qs);
    auto *contenuto = new QVBoxLayout(scheda);
    contenuto->setContentsMargins(0, 0, 0, 0);
    contenuto->addWidget(new ImmaginePagina(u"ImgHolder1"_qs, scheda));
    PageControl1->addTab(scheda, u"1"_qs);
    // The stretch gives the tabs all the height the button row does not need.
    layout->addWidget(PageControl1, 1);
    connect(PSB_Scansiona, &QPushButton::clicked, this, &TF_Scansione::PSB_ScansionaClick);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_Scansione::PSB_SalvaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::close);
}

void TF_Scansione::ImmagineAcquisita(const QImage &immagine)
{
    if (m_scansioni <= 1) {
        // ImmaginePagina has no Q_OBJECT, so findChild cannot search for its type: it is found by
        // name as a QWidget and cast. The cast holds because the constructor gives this name to an
        // ImmaginePagina; renaming it there would make the pointer null here.
        static_cast<ImmaginePagina *>(PageControl1->widget(0)->findChild<QWidget *>(u"ImgHolder1"_qs))
            ->Mostra(immagine);
        m_pagine = {immagine};
        return;
    }
    // The tab widget owns the page, so nothing here has to delete it.
    auto *pagina = new ImmaginePagina(u"ImgHolder"_qs + QString::number(m_scansioni), PageControl1);
    pagina->Mostra(immagine);
    PageControl1->setCurrentIndex(PageControl1->addTab(pagina, QString::number(m_scansioni)));
    m_pagine.append(immagine);
}

void TF_Scansione::PSB_ScansionaClick()
{
    // Checked before the counter and the device are touched, so a missing setting changes nothing
    // in the window.
    if (m_scanner.trimmed().isEmpty()) {
        core::Informa(u"Scanner non impostato in personalizzazioni."_qs);
        return;
    }
    ++m_scansioni;
    EsitoAcquisizione esito;
    {
        // The scan runs here, as the original source's own dialog did: the window waits for it.
        const core::CursoreAttesa attesa;
        esito = AcquisisciSane(m_scanner.trimmed(), m_dpiX, m_dpiY);
    }
    // Pages are taken over before the error is shown, because a scan that failed halfway still
    // brings the sheets read until then.
    for (const QImage &immagine : esito.pagine)
        ImmagineAcquisita(immagine);
    if (!esito.ok)
        core::Informa(esito.errore);
}

void TF_Scansione::PSB_SalvaClick()
{
    QString nome;
    if (core::ChiediNomeDocumento(u"Nome documento"_qs, nome) != core::EsitoDialogo::Confermato)
        return;
    // Trimmed before the check, so a name made only of spaces becomes empty and is refused.
    nome = nome.trimmed();
    if (!NomeValido(nome)) {
        core::Informa(u"Nome documento non valido: \"%1\"."_qs.arg(nome));
        return;
    }
    // Joined without a separator, so m_cartella must already end with one: "/doc/" and "visita"
    // give "/doc/visita.pdf".
    QString percorso = m_cartella + nome + u".pdf"_qs;
    const bool proteggi = core::Personalizzazione(&core::PersonalizzazioniStudio::GetGEST_DOC_CRY);
    const QString protetto = m_cartella + nome + u'.' + core::GetEstensioneProtetta(u"PDF"_qs);
    // With protection on, a plain or a protected document of that name counts as existing, and one
    // question covers both. Any failure after it, up to the rename, leaves the protected one as it
    // was.
    if ((QFileInfo::exists(percorso) || (proteggi && QFileInfo::exists(protetto)))
        && !core::Chiedi(u"Il documento \"%1\" esiste già. Sostituirlo?"_qs.arg(nome), {core::mbNo, core::mbSi}))
        return;
    // A scan to protect is written and protected in a folder of its own beside the target:
    // the old archive of that name is replaced only by a new one, never lost to a failure.
    std::optional<QTemporaryDir> lavoro;
    if (proteggi) {
        // Made inside the target folder so that the later rename stays on one file system and
        // needs no copy. The folder, with anything left in it, is deleted when lavoro goes out of
        // scope, on the early returns too. Qt replaces the XXXXXX with characters that make the
        // name unique.
        lavoro.emplace(m_cartella + u".scansione-XXXXXX"_qs);
        if (!lavoro->isValid()) {
            core::Errore(u"Impossibile proteggere il documento "_qs + percorso, lavoro->errorString());
            return;
        }
    }
    QString scritto = proteggi ? QDir(lavoro->path()).filePath(nome + u".pdf"_qs) : percorso;
    QList<int> saltate;
    QString errore;
    if (!SalvaPaginePdf(m_pagine, scritto, saltate, errore)) {
        core::Errore(errore);
        return;
    }
    if (proteggi) {
        std::error_code e;
        // Protected before the move, so a failure here never puts an unprotected file under the
        // protected name.
        if (!core::ProteggiDocumento(scritto)) {
            core::Errore(u"Impossibile proteggere il documento "_qs + percorso);
            return;
        }
        // Unlike QFile::rename, this replaces an existing target. The overload with an error code
        // is used so that a failure is reported below instead of throwing out of a Qt slot.
        std::filesystem::rename(QFile::encodeName(scritto).toStdString(), QFile::encodeName(protetto).toStdString(),
                                e);
        if (e) {
            core::Errore(u"Impossibile proteggere il documento "_qs + percorso, QString::fromStdString(e.message()));
            return;
        }
        // The plain document of that name, which the user chose to replace, goes too.
        QFile::remove(percorso);
    }
    // Reached with the document already in place: skipped pages do not undo the save, but their
    // numbers are shown instead of the message of success.
    if (!saltate.isEmpty()) {
        QStringList numeri;
        for (int n : saltate)
            numeri.append(QString::number(n));
        core::Informa(u"Errore in salvataggio immagine in pdf"_qs, u"Pagine non salvate: "_qs + numeri.join(u", "_qs));
        return;
    }
    core::Informa(u"Salvataggio effettuato con successo."_qs);
}

void ScansionaDocumento(const QString &cartella, const QString &scanner, int dpiX, bool dialogo, int dpiY,
                        QWidget *parent)
{
    TF_Scansione finestra(cartella, scanner, dpiX, dialogo, dpiY, parent);
    // Modal: the call returns when the window closes, and pages not saved by then are lost with
    // it.
    finestra.exec();
}

} // namespace vorkan::instruments

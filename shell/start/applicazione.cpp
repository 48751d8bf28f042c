/*
 * Wraps the life of Qt's application object: the time zone is fixed just before it is built,
 * PreparaAvvio empties the temporary folder and recovers documents, Esegui runs the event loop,
 * and the destructor empties the folder again.
 */
#include "shell/start/applicazione.h"

#include "core/files/cartelle.h"
#include "core/base/orologio.h"
#include "core/files/documentiprotetti.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorkan::shell {

namespace {

// Before the application exists.
int &ConFusoOrario(int &argc)
{
    // Called inside the constructor's initialiser because the zone must be set before QApplication
    // is built; argc passes through by reference, which QApplication keeps using.
    core::FissaFusoOrarioDiSistema();
    return argc;
}

} // namespace

Applicazione::Applicazione(int &argc, char **argv)
    : m_app(std::make_unique<QApplication>(ConFusoOrario(argc), argv))
{
    QApplication::setApplicationName(u"Vorkan"_qs);
    QApplication::setApplicationDisplayName(u"Vorkan"_qs);
}

// The body runs before m_app is destroyed, so the cleaning still has a live application object.
Applicazione::~Applicazione() { core::SvuotaCartellaTempWindows(); }

void Applicazione::PreparaAvvio()
{
    core::SvuotaCartellaTempWindows();
    core::RecuperaDocumentiDaProteggere();
}

int Applicazione::Esegui() { return QApplication::exec(); }

QTranslator *InstallaTraduzioniQt()
{
    // The unique_ptr deletes the translator on either failure; after release() its parent, the
    // application, owns it.
    auto traduzione = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), u"qtbase"_qs, u"_"_qs,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduzione.get()))
        return nullptr;
    return traduzione.release();
}

} // namespace vorkan::shell

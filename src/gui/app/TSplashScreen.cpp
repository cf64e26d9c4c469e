#include "app/gui/TSplashScreen.h"

#include "app/RunMode.h"

#include "app/JpegDecoder.h"
#include "platform/Clock.h"
#include "platform/RegularFile.h"
#include "settings/Preferences.h"
#include "widgets/NewControl.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

static void initAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace
{

QByteArray builtInLogo()
{
    initAboutResources();
    return RegularFile::readResource(QStringLiteral(":/app/logo.jpg"));
}

// The line that follows the version on the splash.
const char *const CreditLine = " - made by the ScummVM Ravolt team";

} // namespace

TSplashScreen::TSplashScreen(QWidget *parent)
    : TSplashScreen(builtInLogo(), parent)
{
}

TSplashScreen::TSplashScreen(const QByteArray &logoJpeg, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    createControls(logoJpeg);
    FormCreate();
}

void TSplashScreen::createControls(const QByteArray &logoJpeg)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(343, 241);

    imglogo = Named(new QLabel(this), "imglogo");
    // The picture is a pixel larger than the window on each side; its edge
    // is cut off on purpose.
    imglogo->setGeometry(-1, -1, 345, 244);
    QString error;
    const QImage logo = JpegDecoder::decode(logoJpeg, &error);
    m_hasLogo = !logo.isNull();
    if (m_hasLogo)
        imglogo->setPixmap(QPixmap::fromImage(logo));
    else
        qWarning("Splash logo: %s", qPrintable(error));

    // Lies below the window's bottom edge (241) as designed, so it is not
    // seen; the version is in the window's accessible description instead.
    lblabout = NewControl<QLabel>(this, "lblabout", { 0, 248, 273, 21 });
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    lblabout->setFont(font);
    lblabout->setAttribute(Qt::WA_TranslucentBackground);
    lblabout->setAutoFillBackground(false);
    lblabout->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    Timer1 = Named(new ClockTimer(this), "Timer1");
    Timer1->setInterval(2000);
    Timer1->setSingleShot(true);
    connect(Timer1, &ClockTimer::timeout, this, &TSplashScreen::Timer1Timer);
}

void TSplashScreen::FormCreate()
{
    lblabout->setText(QStringLiteral("Version ") + AppVersion::text() + QLatin1String(CreditLine));
    setAccessibleDescription(lblabout->text());
}

void TSplashScreen::Timer1Timer()
{
    close();
    deleteLater();
}

void TSplashScreen::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

bool TSplashScreen::wanted()
{
    return !Preferences::isOne(Preferences::splashscreen);
}

TSplashScreen *TSplashScreen::showAtStart()
{
    // Turned off, it is never built: no logo decoded on the start path.
    return wanted() ? showAtStart(builtInLogo()) : nullptr;
}

TSplashScreen *TSplashScreen::showAtStart(const QByteArray &logoJpeg)
{
    if (!wanted())
        return nullptr;
    auto *splash = new TSplashScreen(logoJpeg);
    connect(qApp, &QCoreApplication::aboutToQuit, splash, &QObject::deleteLater);
    if (splash->hasLogo()) {
        splash->centreOnScreen();
        splash->show();
        splash->repaint();
        QCoreApplication::processEvents();
        splash->Timer1->start();
    }
    return splash;
}

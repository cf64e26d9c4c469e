#include "update/HttpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<HttpClient> createHttpClient(QString *error)
{
    // Only beside the program: the module is part of it.
    static QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ravolt_network")));
    const auto create = reinterpret_cast<CreateHttpClientFunction>(module.resolve(CreateHttpClientSymbol));
    if (!create) {
        if (error)
            *error = QStringLiteral("Cannot load the network module: ") + module.errorString();
        return nullptr;
    }
    return std::unique_ptr<HttpClient>(create());
}

/*
 * Turns the exception currently being handled into a failed file result. It must be called inside
 * a catch block, because it rethrows that exception. The program's own exceptions give their
 * Message(), other standard exceptions give what(), and anything else gives an empty message.
 */
#include "model/files/kvxFileResult.h"

#include "format/kvxException.h"

TkvxFileResult TkvxFileResult::FromCurrentException()
{
    TkvxFileResult result;
    try {
        throw;
    } catch (const std::exception &e) {
        result.Message = kvxErrorMessage(e);
    } catch (...) {
    }
    return result;
}

QString kvxErrorMessage(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const EKvxException *>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}

#include "net/zub_http_model.h"

#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

void ZubHttpModel::setData(const std::string& key, const std::string& value) {
    kind_ = KIND_TEXT;
    key_ = key;
    text_ = value;
}

void ZubHttpModel::setData(const std::string& key, int value) {
    kind_ = KIND_INTEGER;
    key_ = key;
    integer_ = value;
}

void ZubHttpModel::converGet(std::string& query) const {
    query += ZubAes256::URLEncode(key_);
    query += '=';
    query += ZubAes256::URLEncode(kind_ == KIND_INTEGER ? ZubUtils::toString(integer_) : text_);
}

void ZubHttpModel::converJsonPost(ZubJsonWriter& writer) const {
    writer.Key(key_.data(), static_cast<rapidjson::SizeType>(key_.size()));
    if (kind_ == KIND_INTEGER) {
        writer.Int(integer_);
    } else {
        writer.String(text_.data(), static_cast<rapidjson::SizeType>(text_.size()));
    }
}
